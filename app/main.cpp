#include <cstdio>

int main() {
  std::fputs("The wizard window is not built yet: this build holds the platform layers, the database "
             "class, the core and the lookup dialogs, with the demo database in demo/ beside the "
             "program.\n",
             stderr);
  return 0;
}
