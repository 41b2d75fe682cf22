#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::fputs("The wizard window is not built yet: this build holds the platform layers only.\n",
             stderr);
  return 0;
}
