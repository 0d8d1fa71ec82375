/*
 * Prepares and shows the win-percentage run. VisualizzaPercentuali first checks that a system is
 * in memory and that the grid is listed. When results are already computed, it reopens the window
 * on them. Otherwise it reads the listed columns into a number table, builds a valuator from the
 * forecast and the fixed numbers, starts its first pass, and hands the run to a freshly loaded
 * Form8. The result captions live in one static RisultatiPercentuali, which unloading resets.
 */
#include "FinestrePercentuali.h"

#include "Form8.h"
#include "Form9.h"
#include "common/TestoColonna.h"
#include "platform/Clessidra.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"
#include "workspace/qt/Finestre.h"

#include <algorithm>
#include <new>
#include <string>

namespace {
// The listed columns as numbers: field p of each row for p = 1..k; a field that is not a Lotto
// number (blank, 0, typed beyond 90) matches nothing and reads 0.
bool LeggiGiocate(const GrigliaColonne &griglia, int k, TabellaColonne &aGiocate) {
    const std::int64_t righe = griglia.Righe();
    // At least one row is created, even for an empty grid, and each row has room for 10 numbers.
    aGiocate.Crea(std::max<std::int64_t>(righe, 1), 10);
    std::string testo;
    std::array<std::uint8_t, 10> riga{};
    for (std::int64_t r = 0; r < righe; ++r) {
        // Cleared for each row so that fields past k stay 0.
        riga.fill(0);
        const std::uint8_t *numeri = griglia.Numeri(r);
        // Stored numbers are copied directly only when the stored width covers k; otherwise the
        // row's text is parsed.
        if (numeri && k <= griglia.Passo()) {
            std::copy_n(numeri, k, riga.begin());
        } else {
            griglia.Testo(r, testo);
            for (int p = 1; p <= k; ++p) {
                const int v = CampoColonna(testo, p);
                riga[static_cast<std::size_t>(p - 1)] =
                    static_cast<std::uint8_t>(v >= 1 && v <= 90 ? v : 0);
            }
        }
        // A failed append returns false, which the caller turns into the memory message.
        if (!aGiocate.Aggiungi(riga.data())) return false;
    }
    return true;
}

void MemoriaInsufficiente(QWidget *genitore) {
    MsgBox::Mostra(QStringLiteral("Memoria insufficiente per elaborare le giocate integrali!"),
                   QStringLiteral("Attenzione"), MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok,
                   genitore);
}
} // namespace

bool PercentualiDisponibili() {
    return true;
}

void VisualizzaPercentuali(QWidget *genitore) {
    AreaDiLavoro &a = Area();
    // Without conditioned or reduced plays there is nothing to evaluate.
    if (a.nCondizionate == 0 && a.nRidotte == 0) {
        MsgBox::Mostra(QStringLiteral("Le giocate non sono presenti in memoria, impossibile "
                                      "calcolare le percentuali di vincita."),
                       QStringLiteral("Attenzione"), MsgBox::Icona::Informazione,
                       MsgBox::Pulsanti::Ok, genitore);
        return;
    }
    FinestraPrincipale *principale = Principale();
    if (principale->RigheGriglia() == 0) principale->VisualizzaGiocate();
    // Once computed, the window opens on its existing results without a new run.
    if (a.bPercentualiCalcolate) {
        Finestre::Prendi<Form8>()->exec();
        return;
    }
    // The developed count stays where it is: the run keeps its outcome counts to itself.
    a.nContatore = a.nCondizionate;
    int m = 5;
    // If the user declines the warning, the run drops to 4 numbers.
    if (principale->Label2() > 35 &&
        MsgBox::Mostra(QStringLiteral("Il calcolo delle percentuali di vincita con 5 numeri "
                                      "potrebbe richiedere molto tempo.\nProseguire ugualmente?"),
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Nessuna,
                       MsgBox::Pulsanti::SiNoPredefinitoNo, genitore) == MsgBox::Risposta::No)
        m = 4;
    // m never exceeds the forecast size, so a forecast of 3 numbers gives m = 3.
    m = std::min(m, a.nPronostico);
    a.nNumeriCombinazione = m;

    auto corsa = std::make_unique<CorsaPercentuali>();
    try {
        Clessidra clessidra;
        corsa->k = a.nNumeriColonna;
        // Throwing bad_alloc sends a failed table append to the same handler as a failed
        // allocation.
        if (!LeggiGiocate(principale->Griglia(), corsa->k, corsa->aGiocate)) throw std::bad_alloc();
        // The leading 0 keeps the forecast 1-based, matching aPronostico.
        corsa->pronostico.assign(1, 0);
        for (int i = 1; i <= a.nPronostico; ++i)
            corsa->pronostico.push_back(a.aPronostico[i]);
        RegoleEsiti regole;
        regole.distanza = a.nDistanzaMinUnita;
        regole.nFisse = a.nFisse;
        // The loop is bounded by both nFisse and the array's upper bound.
        for (int f = 1; f <= std::min(a.nFisse, a.aFisse.LimiteSuperiore()); ++f)
            regole.fisse.push_back(a.aFisse[f]);
        corsa->valutatore = std::make_unique<ValutatorePercentuali>(
            corsa->aGiocate, corsa->aGiocate.Righe(), corsa->k, corsa->pronostico.data(),
            a.nPronostico, std::move(regole));
        corsa->valutatore->IniziaPassata(m);
    } catch (const std::bad_alloc &) {
        // The hourglass has ended with the try block. On failure, neither the window nor the
        // counters have been touched yet.
        MemoriaInsufficiente(genitore);
        return;
    }
    a.nEsitiValutati = 0;
    // Unloaded first so that the run goes to a fresh window.
    Finestre::Scarica<Form8>();
    Form8 *finestra = Finestre::Prendi<Form8>();
    finestra->ImpostaCorsa(std::move(corsa));
    finestra->exec();
}

bool InformazioniDisponibili() {
    return true;
}

void MostraInformazioni(QWidget *) {
    Finestre::Prendi<Form9>()->exec();
}

void ScaricaPercentuali() {
    Finestre::Scarica<Form8>();
    // What unloading the window does, also when it was not loaded.
    Area().bPercentualiCalcolate = false;
    // Both resets happen even when Form8 was never loaded.
    Percentuali() = RisultatiPercentuali{};
}

void CaricaPercentuali() {
    Finestre::Prendi<Form8>();
}

RisultatiPercentuali &Percentuali() {
    // Created on first use and shared by every caller.
    static RisultatiPercentuali risultati;
    return risultati;
}
