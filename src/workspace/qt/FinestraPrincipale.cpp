/*
 * Implements the main window's shared panel helpers on top of its virtual panel setter, plus the
 * lookup hook. RegistraPrincipale stores the lookup functions, and Principale and
 * PrincipaleCaricata call through them, giving null or false until they are registered.
 */
#include "FinestraPrincipale.h"

#include "common/TestiPannelli.h"
#include "workspace/qt/Area.h"

namespace {
AccessoPrincipale &Accesso() {
    static AccessoPrincipale accesso;
    return accesso;
}

// Any panel other than Ridotte and CostoSistema gets the Condizionate caption.
QString Didascalia(PannelloStato pannello) {
    std::string_view s = TestiPannelli::Condizionate;
    if (pannello == PannelloStato::Ridotte) s = TestiPannelli::Ridotte;
    if (pannello == PannelloStato::CostoSistema) s = TestiPannelli::CostoSistema;
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

void FinestraPrincipale::ImpostaValorePannello(PannelloStato pannello, const QString &valore) {
    ImpostaPannello(pannello, Didascalia(pannello) + valore);
}

void FinestraPrincipale::AzzeraPannelli() {
    for (PannelloStato p :
         {PannelloStato::Condizionate, PannelloStato::Ridotte, PannelloStato::CostoSistema})
        ImpostaValorePannello(p, QStringLiteral("0"));
}

void FinestraPrincipale::AggiornaPannelloCosto() {
    // The cost follows the grid's current row count, not nCondizionate or nRidotte.
    ImpostaPannello(PannelloStato::CostoSistema, QString::fromStdString(TestoCostoSistema(
                                                     RigheGriglia(), Area().curCostoColonna)));
}

bool RegistraPrincipale(AccessoPrincipale accesso) {
    Accesso() = accesso;
    return true;
}

FinestraPrincipale *Principale() {
    return Accesso().prendi ? Accesso().prendi() : nullptr;
}

bool PrincipaleCaricata() {
    return Accesso().caricata && Accesso().caricata();
}
