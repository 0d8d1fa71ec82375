#pragma once
// The new-version check, run once per run by the main window's Timer6. update.txt, shipped
// beside the program, names the address of the new program file and the base name of its
// local copy; the file is downloaded into the program folder as <name>.upd together with its
// signature and its signed manifest, verified against the publisher's key, and only then is
// its version read. A newer version is offered; on consent the updater starts and the
// program ends. Every failure ends the check silently.
//
// The download and the verification run on a thread of their own, so the main window never
// waits for the network; only the question is asked on the UI thread, once no engine runs
// and no modal window is open.
#include "platform/Http.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QObject;
class QWidget;

class ControlloVersione {
  public:
    // Downloads an address into a file (created or replaced); true on success. A failed
    // download may leave a partial file: the check removes it. Called on the check's own
    // thread.
    using Scaricatore = std::function<bool(const QString &indirizzo, const QString &percorso)>;
    // Starts a program without arguments and without a shell; true when it started.
    using Avviatore = std::function<bool(const QString &programma)>;
    // Ends the program at once: no save question, no other step of exit.
    using Terminatore = std::function<void()>;

    // Where a run stopped, for the tests and for nothing else.
    enum class Esito {
        NonEseguito,
        NessunDescrittore,
        DescrittoreNonValido,
        NessunFile,
        VerificaFallita,
        NonPiuRecente,
        Rifiutato,
        Accettato,
        Interrotto,
        Errore // an exception on the check's thread
    };

    ControlloVersione();
    // A check still running is interrupted (see Interrompi).
    ~ControlloVersione();
    ControlloVersione(const ControlloVersione &) = delete;
    ControlloVersione &operator=(const ControlloVersione &) = delete;
    // The program's own check, the one the main window's Timer6 runs.
    static ControlloVersione &DelProgramma();

    // Starts the check and returns: the descriptor is read here, the rest follows on the
    // check's thread and then on the UI thread's event loop. It runs at most once per object:
    // a later call, or one that arrives while the check is still running (its question open),
    // does nothing.
    void ControllaAggiornamento();
    bool Eseguito() const { return eseguito_; }
    // From the start of the check to its end, the question included.
    bool InCorso() const { return inCorso_; }
    // Ends a running check at once: its download stops within about a second (this waits
    // for it) and nothing more of it happens. The program calls it before it ends.
    void Interrompi();
    // Tests: lets the check run once more.
    void RiarmaPerTest() {
        Interrompi();
        eseguito_ = false;
        esito_ = Esito::NonEseguito;
    }
    // Tests: the check as the program starts it, with the real pieces.
    void AzzeraPerTest();
    Esito UltimoEsito() const { return esito_; }

    // Replaceable pieces; the defaults are the real ones.
    Scaricatore scarica;
    Avviatore avvia;
    Terminatore termina;
    QString versionePropria; // the running program's version text, "2.0.35"
    QWidget *genitore = nullptr;

    // Names of the files that make up one release in the program folder, for a base name.
    static QString FileScaricato(const QString &nomeBase);
    static QString FileFirma(const QString &nomeBase);
    static QString FileManifesto(const QString &nomeBase);
    static QString FileFirmaManifesto(const QString &nomeBase);
    // The real download: an HTTP GET whose body, on status 200, is written to the file.
    static bool ScaricaConHttp(const QString &indirizzo, const QString &percorso,
                               const Http::Opzioni &opzioni = OpzioniScaricamento());
    // Time-outs and size cap of a release's download.
    static Http::Opzioni OpzioniScaricamento();
    // The updater, installed beside the program.
    static QString ProgrammaAggiornamento();

  private:
    void PezziPredefiniti();
    // On the check's thread: download, verification and comparison of the versions; nothing
    // when the release is to be offered.
    std::optional<Esito> ScaricaEVerifica(const QString &indirizzo, const QString &nomeBase,
                                          const QString &chiave);
    bool ScaricaRilascio(const QString &indirizzo, const QString &nomeBase);
    bool VerificaRilascio(const QString &nomeBase, const QString &chiave, QString &versione) const;
    static void EliminaRilascio(const QString &nomeBase);
    // Back on the UI thread.
    void Offri();
    void Termina(Esito esito);

    bool eseguito_ = false;
    bool inCorso_ = false;
    Esito esito_ = Esito::NonEseguito;
    std::thread filo_;
    std::atomic<bool> annulla_{false};
    // Receives the thread's result on the UI thread; replaced to drop a result not yet
    // handled.
    std::unique_ptr<QObject> contesto_;
};
