/*
 * Collects the listing's data from the workspace, the main window, the reduction choice and the
 * percentages into a DatiListato. It then hands that to the StampaTabulato overload together with
 * an UscitaListato adapter that forwards font, line and page calls to a Stampante. The grid rows
 * are not copied: testoRiga reads them on demand while the listing is written.
 */
#include "StampaTabulato.h"

#include "checking/qt/FinestreSpoglio.h"
#include "platform/Stampante.h"
#include "printing/ListatoSistema.h"
#include "reduction/qt/FinestreRiduzione.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/FinestraPrincipale.h"

#include <QDate>

namespace {
// Adapts the listing's std::string output to the printer's QString calls.
class UscitaStampante : public UscitaListato {
  public:
    explicit UscitaStampante(Stampante &s) : s_(s) {}
    void Carattere(const std::string &nome, double punti, bool grassetto) override {
        s_.ImpostaCarattere(QString::fromStdString(nome), punti, grassetto);
    }
    void Riga(const std::string &testo) override { s_.Riga(QString::fromStdString(testo)); }
    void NuovaPagina() override { s_.NuovaPagina(); }

  private:
    Stampante &s_;
};
} // namespace

void StampaTabulato(bool pronostico, bool condizioni, bool giocate) {
    const AreaDiLavoro &a = Area();
    FinestraPrincipale *f = Principale();
    DatiListato d;
    d.pronostico = pronostico;
    d.condizioni = condizioni;
    d.giocate = giocate;
    d.nomeFile = f->NomeFileSistema().toStdString();
    d.data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    d.numeriInElenco = f->Label2();
    // scelti is indexed by the number itself, 1..90; element 0 is left unset.
    for (int x = 1; x <= 90; ++x)
        d.scelti[static_cast<std::size_t>(x)] = f->NumeroScelto(x);
    d.nGaranzia = a.nGaranzia;
    d.bGaranzia100 = a.bGaranzia100;
    // The reduction window's class matters only for a reduced system.
    if (pronostico && a.nGaranzia != 0) d.opzioneRiduzione = OpzioneRiduzioneSelezionata();
    d.pannelli = {f->Pannello(PannelloStato::Condizionate).toStdString(),
                  f->Pannello(PannelloStato::Ridotte).toStdString(),
                  f->Pannello(PannelloStato::CostoSistema).toStdString()};
    d.tipoGiocata = f->RiepilogoGiocata().toStdString();
    d.nDistanzaMinUnita = a.nDistanzaMinUnita;
    // Copies nFisse fixed numbers, stopping early at the array's upper bound if nFisse is larger.
    for (int i = 1; i <= a.nFisse && i <= a.aFisse.LimiteSuperiore(); ++i)
        d.fisse.push_back(a.aFisse[i]);
    d.bPercentualiCalcolate = a.bPercentualiCalcolate;
    d.percentuali = Percentuali();
    const GrigliaColonne &griglia = f->Griglia();
    d.righe = griglia.Righe();
    // The lambda keeps a reference to the grid. That is only valid while this function runs, which
    // covers the printing call below.
    d.testoRiga = [&griglia](std::int64_t r, std::string &t) { griglia.Testo(r, t); };

    Stampante stampante; // abandons the document when a failure leaves it open
    UscitaStampante uscita(stampante);
    StampaTabulato(d, uscita);
    // This is reached only when the listing call returns without throwing.
    stampante.FineDocumento();
}
