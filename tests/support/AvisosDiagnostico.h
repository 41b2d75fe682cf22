#pragma once
// The lines the program writes to its diagnostic output (standard error, through qWarning) while
// an object of this class lives, for the tests of a refusal that is said where it holds nobody
// up. Lines may come from any thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

class AvisosDiagnostico {
 public:
  AvisosDiagnostico() {
    std::lock_guard<std::mutex> cerrojo(Cerrojo());
    Actual() = this;
    anterior_ = qInstallMessageHandler(&Anotar);
  }
  ~AvisosDiagnostico() {
    std::lock_guard<std::mutex> cerrojo(Cerrojo());
    qInstallMessageHandler(anterior_);
    Actual() = nullptr;
  }
  AvisosDiagnostico(const AvisosDiagnostico&) = delete;
  AvisosDiagnostico& operator=(const AvisosDiagnostico&) = delete;

  QStringList Lineas() const {
    std::lock_guard<std::mutex> cerrojo(Cerrojo());
    return lineas_;
  }
  // The lines that hold every one of `textos`.
  QStringList Con(std::initializer_list<QString> textos) const {
    QStringList halladas;
    for (const QString& linea : Lineas()) {
      bool todas = true;
      for (const QString& t : textos) todas = todas && linea.contains(t);
      if (todas) halladas << linea;
    }
    return halladas;
  }

 private:
  static std::mutex& Cerrojo() {
    static std::mutex m;
    return m;
  }
  static AvisosDiagnostico*& Actual() {
    static AvisosDiagnostico* actual = nullptr;
    return actual;
  }
  static void Anotar(QtMsgType, const QMessageLogContext&, const QString& texto) {
    std::lock_guard<std::mutex> cerrojo(Cerrojo());
    if (Actual()) Actual()->lineas_ << texto;
  }

  QtMessageHandler anterior_ = nullptr;
  QStringList lineas_;
};
