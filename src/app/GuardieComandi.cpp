/*
 * Decides whether main-window commands may go ahead: each guard returns nothing to allow the
 * command and otherwise the message, title and icon to show, while the toolbar's text keys are
 * looked up in one fixed table.
 */
#include "GuardieComandi.h"

namespace GuardieComandi {
std::optional<RifiutoComando> Riduzione(std::int64_t nCondizionate) {
    // Zero developed columns, or a negative count, give the no-conditioned-columns message;
    // exactly one gives the one-column message.
    if (nCondizionate >= 2) return std::nullopt;
    return RifiutoComando{nCondizionate == 1 ? UnaSolaColonna : NessunaCondizionata,
                          TitoloRiduzione, RifiutoComando::Icona::Avviso};
}

std::optional<RifiutoComando> Informazioni(std::int64_t nCondizionate) {
    // Only a count of exactly zero refuses.
    if (nCondizionate != 0) return std::nullopt;
    return RifiutoComando{NessunSistema, TitoloRiduzione, RifiutoComando::Icona::Avviso};
}

std::optional<RifiutoComando> Stampa(std::int64_t righeGriglia) {
    if (righeGriglia >= 1) return std::nullopt;
    return RifiutoComando{NessunaColonnaInLista, TitoloNessunaColonna,
                          RifiutoComando::Icona::Critico};
}

std::optional<RifiutoComando> SviluppoRidotto(int numeriScelti) {
    // Two or fewer chosen numbers refuse with the critical icon.
    if (numeriScelti >= 3) return std::nullopt;
    return RifiutoComando{ImpostarePronostico, TitoloAttenzione, RifiutoComando::Icona::Critico};
}
} // namespace GuardieComandi

namespace ChiaviToolbar {
// Ten entries in toolbar order; Cerca scans them in this order.
const Voce Voci[Numero] = {
    {ChiaveToolbar::Apri, "apri", "apre un file precedentemente salvato"},
    {ChiaveToolbar::Salva, "salva", "salva l'attuale sistema sul disco fisso"},
    {ChiaveToolbar::Stampa, "stampa", "manda in stampa il sistema"},
    {ChiaveToolbar::Spoglio, "spoglio", "effettua lo spoglio delle giocate vincenti"},
    {ChiaveToolbar::Sviluppo, "sviluppo", "avvia lo sviluppo del sistema"},
    {ChiaveToolbar::Suggerisci, "suggerisci", "suggerisce il pronostico"},
    {ChiaveToolbar::Smorfia, "smorfia", "apre la finestra di gestione delle smorfia"},
    {ChiaveToolbar::Archivio, "archivio", "visualizza l'archivio delle estrazioni precedenti"},
    {ChiaveToolbar::Aiuto, "aiuto", "visualizza l'help"},
    {ChiaveToolbar::Uscita, "uscita", "esce dal programma"},
};

// A linear scan with exact comparison, so "Apri" finds nothing.
std::optional<ChiaveToolbar> Cerca(std::string_view chiave) {
    for (const Voce &v : Voci)
        if (v.testo == chiave) return v.chiave;
    return std::nullopt;
}
} // namespace ChiaviToolbar
