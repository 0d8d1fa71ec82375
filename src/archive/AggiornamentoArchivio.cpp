/*
 * Implements the update rules that need no store: the span of years to fetch, the next draw id,
 * the two yearly source addresses, and the merge of staged draws into a store reached only through
 * DepositoFusione. Every rule reports a failure by throwing ErroreAggiornamento with an Italian
 * message.
 */
#include "AggiornamentoArchivio.h"

AnniAggiornamento AnniDaAggiornare(const std::optional<Estrazione> &ultima, int annoCorrente,
                                   int primoAnno) {
    AnniAggiornamento a;
    // The newest draw's own year is included, because later draws of that year may still be
    // missing.
    a.primo = ultima ? static_cast<int>(ultima->data.year()) : primoAnno;
    a.ultimo = annoCorrente;
    if (a.primo > a.ultimo) {
        if (ultima)
            throw ErroreAggiornamento("L'ultima estrazione dell'archivio è del " +
                                      DataIso(ultima->data) + ", dopo l'anno in corso.");
        throw ErroreAggiornamento("Il primo anno da aggiornare (" + std::to_string(primoAnno) +
                                  ") è dopo l'anno in corso.");
    }
    return a;
}

std::int32_t IdSuccessivo(std::int32_t ultimoId) {
    // Negative ids are refused as well as the maximum, so the result always lies in
    // 1..IdMassimoEstrazione.
    if (ultimoId < 0 || ultimoId >= IdMassimoEstrazione)
        throw ErroreAggiornamento("Il numero d'ordine " + std::to_string(ultimoId) +
                                  " dell'ultima estrazione è il massimo ammesso: non si possono "
                                  "aggiungere altre estrazioni.");
    return ultimoId + 1;
}

std::string IndirizzoPagina(const std::string &base, int anno) {
    return base + "/risultati/archivio-lotto-" + std::to_string(anno);
}

std::string IndirizzoEsportazione(const std::string &base, int anno) {
    return base + "/lotto/archivio-estrazioni/?as=TXT&year=" + std::to_string(anno);
}

EsitoFusione FondiEstrazioni(const std::vector<Estrazione> &stagingDiscendente,
                             std::int32_t ultimoId, int anno, DepositoFusione &deposito,
                             const std::function<void()> &avanza) {
    EsitoFusione esito;
    for (const Estrazione &s : stagingDiscendente) {
        // The date is checked against the store, which already holds the draws added earlier in
        // this loop.
        if (!deposito.EsisteData(s.data)) {
            // The sources of those years have no Nazionale: the copy cannot complete.
            if (anno <= UltimoAnnoSenzaNazionale) {
                esito.interrotta = true;
                return esito;
            }
            Estrazione nuova = s;
            // ultimoId advances only when a draw is added, so the numbering stays dense. If
            // IdSuccessivo throws midway, the draws added before it remain stored.
            nuova.id = IdSuccessivo(ultimoId);
            deposito.Aggiungi(nuova);
            ultimoId = nuova.id;
            ++esito.aggiunte;
        }
        if (avanza) avanza();
    }
    return esito;
}
