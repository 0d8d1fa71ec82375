#pragma once
// A developed and reduced system set up through the main window, for the tests of the
// commands that save, open and reset it, and a picture of everything those commands touch.
#include "app/qt/ComandiSistema.h"
#include "app/qt/Form1.h"
#include "development/qt/Form2.h"
#include "support/Controlli.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <vector>

namespace SupportoSistemi {
inline std::vector<std::vector<int>> Righe(const TabellaColonne &t, std::int64_t n) {
    std::vector<std::vector<int>> righe;
    for (std::int64_t r = 1; r <= n; ++r) {
        std::vector<int> riga;
        for (int p = 1; p <= t.Posizioni(); ++p)
            riga.push_back(t(r, p));
        righe.push_back(riga);
    }
    return righe;
}

// Everything a saved system holds, as the windows and the workspace show it.
struct Quadro {
    QList<int> scelti;
    QString label2;
    QList<int> pronostico;
    QStringList griglia;
    QString listaCol;
    QStringList pannelli;
    QString riepilogo;
    int ruota = 0;
    QList<bool> classi;
    QStringList puntate;
    int k = 0;
    std::int64_t nCondizionate = 0, nRidotte = 0;
    std::vector<std::vector<int>> condizionate, ridotte;
    int nGaranzia = 0;
    bool bGaranzia100 = false;
    Valuta costo;
    int distanza = 0;
    bool operator==(const Quadro &) const = default;

    static Quadro Di(Form1 *f) {
        Quadro q;
        const AreaDiLavoro &a = Area();
        for (int n = 1; n <= 90; ++n)
            if (f->NumeroScelto(n)) q.scelti << n;
        q.label2 = Trova<QLabel>(f, "Label2")->text();
        for (int i = 1; i <= a.nPronostico; ++i)
            q.pronostico << a.aPronostico[i];
        for (qint64 r = 1; r <= f->RigheGriglia(); ++r)
            q.griglia << f->TestoRiga(r);
        q.listaCol = f->ListaCol();
        for (int p = 1; p <= 3; ++p)
            q.pannelli << f->Pannello(p);
        q.riepilogo = f->RiepilogoGiocata();
        const ImpostazioniGioco &g = Finestre::Prendi<Form2>()->Impostazioni();
        q.ruota = g.OpzioneRuota();
        for (int c = 1; c <= 4; ++c) {
            q.classi << g.Classe(c);
            q.puntate << QString::fromStdString(g.TestoPuntata(c));
        }
        q.k = a.nNumeriColonna;
        q.nCondizionate = a.nCondizionate;
        q.nRidotte = a.nRidotte;
        q.condizionate = Righe(a.aCondizionate, a.nCondizionate);
        q.ridotte = Righe(a.aRidotte, a.nRidotte);
        q.nGaranzia = a.nGaranzia;
        q.bGaranzia100 = a.bGaranzia100;
        q.costo = a.curCostoColonna;
        q.distanza = a.nDistanzaMinUnita;
        return q;
    }
};

// The forecast 5 12 33 40 71 developed in columns of 3 (all ten), reduced to four columns at
// terno not in full, the reduced columns listed plus one typed by hand, played on Napoli with
// Ambo and Terno.
inline void PreparaSistema(Form1 *f) {
    for (int n : {5, 12, 33, 40, 71})
        f->Command1_Click(n - 1);
    AreaDiLavoro &a = Area();
    a.nNumeriColonna = 3;
    a.nDistanzaMinUnita = 1;
    a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 3);
    const int numeri[5] = {5, 12, 33, 40, 71};
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            for (int l = j + 1; l < 5; ++l) {
                const std::uint8_t riga[3] = {std::uint8_t(numeri[i]), std::uint8_t(numeri[j]),
                                              std::uint8_t(numeri[l])};
                a.aCondizionate.Aggiungi(riga);
            }
    a.nCondizionate = 10;
    a.aRidotte.Crea(4, 3);
    for (std::int64_t r : {1, 4, 7, 10})
        a.aRidotte.Aggiungi(a.aCondizionate.Riga(r));
    a.nRidotte = 4;
    a.nGaranzia = 2;
    a.bGaranzia100 = false;

    Form2 *gioco = Finestre::Prendi<Form2>();
    gioco->ImpostaOpzione(5, true); // Napoli
    gioco->ImpostaClasse(1, true);
    gioco->ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(1) + 2, true);
    gioco->ImpostaClasse(2, true);
    gioco->ImpostaTaglio(ImpostazioniGioco::PrimoTaglio(2) + 1, true);
    a.curCostoColonna = gioco->Impostazioni().CostoColonna();
    f->ImpostaRiepilogoGiocata(QString::fromStdString(gioco->Impostazioni().Riepilogo()));

    f->ImpostaPannello(1, QStringLiteral("CONDIZIONATE: 10"));
    f->VisualizzaGiocate();
    f->AggiungiColonnaAMano(QStringLiteral("  7 19 88"));
}
} // namespace SupportoSistemi
