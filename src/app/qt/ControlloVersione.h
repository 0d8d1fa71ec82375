#pragma once
// The new-version check, run once per run by the main window's Timer6. update.txt, shipped
// beside the program, names the address of the new program file and the base name of its
// local copy; the file is downloaded into the program folder as <name>.upd together with its
// signature and its signed manifest, verified against the publisher's key, and only then is
// its version read. A newer version is offered; on consent the updater starts and the
// program ends. Every failure ends the check silently.
#include "platform/Http.h"

#include <QString>

#include <functional>

class QWidget;

class ControlloVersione {
  public:
    // Downloads an address into a file (created or replaced); true on success. A failed
    // download may leave a partial file: the check removes it.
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
        Accettato
    };

    ControlloVersione();
    // The program's own check, the one the main window's Timer6 runs.
    static ControlloVersione &DelProgramma();

    // The check. It runs at most once per object: a later call, or one that arrives while
    // the check is still running (its question open), does nothing.
    void ControllaAggiornamento();
    bool Eseguito() const { return eseguito_; }
    // Tests: lets the check run once more.
    void RiarmaPerTest() {
        eseguito_ = false;
        esito_ = Esito::NonEseguito;
    }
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
    Esito Esegui();
    bool ScaricaRilascio(const QString &indirizzo, const QString &nomeBase);
    bool VerificaRilascio(const QString &nomeBase, QString &versione) const;
    static void EliminaRilascio(const QString &nomeBase);

    bool eseguito_ = false;
    Esito esito_ = Esito::NonEseguito;
};
