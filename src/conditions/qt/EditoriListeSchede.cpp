/*
 * Connects the list-editor buttons of Form28 to the editor operations, finding each button by its
 * objectName. Each handler runs an operation on the window's sheet state, and for most of them on
 * the workspace's accepted conditions too, then redraws through AggiornaVista. Resets first ask a
 * question whose default answer is No. Several handlers then hand the focus to Text1. All the
 * named buttons must exist before CollegaEditoriListe runs, or the program stops.
 */
#include "EditoriListeSchede.h"

#include "Form28.h"
#include "conditions/EditoriListe.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Area.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {
QString Testo(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The focus holder of the window; failures to move the focus are of no account.
void FuocoSuText1(Form28 &f) {
    auto *text1 = f.findChild<QLineEdit *>(QStringLiteral("Text1"));
    // Before the window is shown, Text1 is not visible and cannot take the focus, so the call is
    // skipped.
    if (text1 && text1->isVisible()) text1->setFocus(Qt::OtherFocusReason);
}

void Collega(Form28 &f, const char *nome, std::function<void()> azione) {
    auto *pulsante = f.findChild<QPushButton *>(QString::fromLatin1(nome));
    // A missing button stops the program at once. The names here must match those given to
    // PulsantiEditore and to the Command11 buttons.
    if (!pulsante) qFatal("list editor button %s missing", nome);
    // The window is the context object, so the connection ends when the window is destroyed.
    QObject::connect(pulsante, &QPushButton::clicked, &f, std::move(azione));
}

bool ConfermaReset(Form28 &f, std::string_view domanda) {
    // Only the answer Si confirms. Any other answer, including the default No, cancels the reset.
    return MsgBox::Mostra(Testo(domanda), Testo(TestiEditori::TitoloAttenzione),
                          MsgBox::Icona::Domanda, MsgBox::Pulsanti::SiNoPredefinitoNo,
                          &f) == MsgBox::Risposta::Si;
}

void RifiutaSequela(Form28 &f) {
    MsgBox::Mostra(Testo(TestiEditori::SequelaIncompleta), Testo(TestiEditori::TitoloAttenzione),
                   MsgBox::Icona::Critico, MsgBox::Pulsanti::Ok, &f);
}
} // namespace

void CollegaEditoriListe(Form28 &f) {
    using Operazione = void (*)(StatoSchede &, CondizioniAccettate &);
    // [&f] captures a reference to the window itself, not to the parameter, so the handlers still
    // work after this function returns.
    const auto semplice = [&f](const char *nome, Operazione op) {
        Collega(f, nome, [&f, op] {
            op(f.Stato(), Area().Condizioni);
            f.AggiornaVista();
        });
    };
    // Unlike semplice, a reset asks first and moves the focus afterwards. A cancelled question
    // leaves the state and the view untouched.
    const auto reset = [&f](const char *nome, std::string_view domanda, Operazione op) {
        Collega(f, nome, [&f, domanda, op] {
            if (!ConfermaReset(f, domanda)) return;
            op(f.Stato(), Area().Condizioni);
            f.AggiornaVista();
            FuocoSuText1(f);
        });
    };

    // "Colonne Filtro"
    semplice("Command1", &AggiungiColonnaFiltro);
    semplice("Command2", &ModificaColonnaFiltro);
    semplice("Command3", &EliminaColonnaFiltro);
    reset("Command4", TestiEditori::ResetColonneFiltro, &ResettaColonneFiltro);
    // Clearing changes only the sheet state, not the accepted conditions, and asks nothing.
    Collega(f, "Command5", [&f] {
        AzzeraColonnaFiltro(f.Stato());
        f.AggiornaVista();
        FuocoSuText1(f);
    });

    // "Sezioni"
    semplice("Command10", &AggiungiSezione);
    semplice("Command9", &ModificaSezione);
    semplice("Command8", &EliminaSezione);
    reset("Command7", TestiEditori::ResetSezioni, &ResettaSezioni);
    Collega(f, "Command6", [&f] {
        AzzeraSezione(f.Stato());
        f.AggiornaVista();
        FuocoSuText1(f);
    });

    // "SequelePD"
    Collega(f, "Command15", [&f] {
        // The view is redrawn before the message, so it already shows the state the refused add
        // left behind.
        const bool aggiunta = AggiungiSequela(f.Stato(), Area().Condizioni);
        f.AggiornaVista();
        if (!aggiunta) RifiutaSequela(f);
    });
    Collega(f, "Command14", [&f] {
        // As for the add: the view is redrawn first, then a refused change is reported.
        const bool aggiunta = ModificaSequela(f.Stato(), Area().Condizioni);
        f.AggiornaVista();
        if (!aggiunta) RifiutaSequela(f);
    });
    semplice("Command13", &EliminaSequela);
    Collega(f, "Command12", [&f] {
        if (!ConfermaReset(f, TestiEditori::ResetSequelePD)) return;
        // Clearing runs before the reset. Its result, whether a presence box changed state,
        // decides the focus move, as for Command16.
        const bool presenze = AzzeraSequela(f.Stato());
        ResettaSequele(f.Stato(), Area().Condizioni);
        f.AggiornaVista();
        if (presenze) FuocoSuText1(f);
    });
    Collega(f, "Command16", [&f] {
        // Clearing moves the focus only through a presence box that changes state.
        const bool presenze = AzzeraSequela(f.Stato());
        f.AggiornaVista();
        if (presenze) FuocoSuText1(f);
    });
    for (int i = 0; i < 3; ++i)
        Collega(f, QStringLiteral("Command11_%1").arg(i).toLatin1().constData(), [&f, i] {
            // i is captured by value, so each button keeps its own sign index.
            CambiaSegno(f.Stato(), i);
            f.AggiornaVista();
            FuocoSuText1(f);
        });
}
