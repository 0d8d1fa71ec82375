#pragma once
// Settings of the web update of the archive, in a small INI file in the program folder:
// the host of each yearly source, the banner line of the text export, the first year an
// empty archive starts from, and the time-outs of a request. The file is written with the
// defaults when it is missing, so the user finds every key to fill in.
#include "archive/AggiornamentoArchivio.h"
#include "platform/Http.h"

#include <QString>
#include <string>

struct ImpostazioniAggiornamento {
    QString hostPagine; // the yearly HTML page
    QString hostTesto;  // the yearly text export
    QString bannerTesto;
    int primoAnno = PrimoAnnoPredefinito;
    int timeoutConnessioneMs = 15000;
    int timeoutTotaleMs = 60000;

    // Throws ErroreAggiornamento when the file is there but is not a regular file of sane
    // size.
    static ImpostazioniAggiornamento Leggi();
    static QString NomeFile();

    // "https://" and the host (a host written with its scheme is taken as it is, and the
    // request refuses any scheme but https).
    std::string BasePagine() const;
    std::string BaseTesto() const;
    Http::Opzioni OpzioniHttp() const;

    // Tests only: a source on 127.0.0.1 is reached by plain http.
    static void ConsentiHttpLoopbackPerTest(bool consenti);
};
