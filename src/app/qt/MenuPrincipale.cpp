/*
 * Builds the main window's menu bar and icon toolbar, hooks up the form's big push buttons, and
 * routes each command to its launcher. Actions are found again by object name: Voce names each
 * menu item, toolbar actions take "Toolbar1_" plus their key, and AggiornaDisponibilita enables or
 * disables them through findChild using those names. Launchers that need a check pass a
 * GuardieComandi result to Rifiutato, which shows any refusal and stops the command. The object is
 * parented to the window.
 */
#include "MenuPrincipale.h"

#include "ComandiSistema.h"
#include "Form1.h"
#include "IconeToolbar.h"
#include "NuovoSistema.h"
#include "app/GuardieComandi.h"
#include "archive/qt/AggiornaEstrazioni.h"
#include "archive/qt/Form3.h"
#include "checking/qt/FinestreSpoglio.h"
#include "development/qt/FinestreSviluppo.h"
#include "development/qt/Form2.h"
#include "frmAbout.h"
#include "platform/ApriDocumento.h"
#include "platform/CartellaProgramma.h"
#include "platform/MsgBox.h"
#include "printing/qt/FinestreStampa.h"
#include "reduction/RegoleGaranzia.h"
#include "reduction/qt/FinestreRiduzione.h"
#include "reduction/qt/Form5.h"
#include "statistics/qt/FinestreStatistiche.h"
#include "workspace/qt/Area.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

namespace {
// Converts by pointer and length, so the string_view needs no terminating zero.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Searches all of radice's descendants for an action with that object name and changes the first
// one found. A name with no matching action does nothing.
void Abilita(QObject *radice, const char *nome, bool abilitato) {
    if (auto *a = radice->findChild<QAction *>(QString::fromLatin1(nome))) a->setEnabled(abilitato);
}
} // namespace

// Menus come first, then the toolbar and the buttons. AggiornaDisponibilita runs last, once every
// named action and button pointer it touches exists.
MenuPrincipale::MenuPrincipale(Form1 *finestra, QToolBar *toolbar)
    : QObject(finestra), form_(finestra), toolbar_(toolbar) {
    setObjectName(QStringLiteral("MenuPrincipale"));
    QMenuBar *barra = form_->menuBar();

    QMenu *file = barra->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    connect(Voce(file, "Apri", QStringLiteral("&Apri")), &QAction::triggered, this, [] { Apri(); });
    connect(Voce(file, "Salva", QStringLiteral("&Salva")), &QAction::triggered, this,
            [] { Salva(); });
    connect(Voce(file, "SalvaConNome", QStringLiteral("Salva con &nome")), &QAction::triggered,
            this, [] { SalvaConNome(); });
    file->addSeparator();
    connect(Voce(file, "Uscita", QStringLiteral("&Uscita")), &QAction::triggered, form_,
            &Form1::Esci);

    QMenu *sistema = barra->addMenu(QStringLiteral("&Sistema"));
    sistema->setObjectName(QStringLiteral("Sistema"));
    connect(Voce(sistema, "Nuovo", QStringLiteral("&Nuovo")), &QAction::triggered, this,
            [] { Nuovo(); });
    connect(Voce(sistema, "VediColonne", QStringLiteral("Visuali&zza le giocate in memoria")),
            &QAction::triggered, form_, &Form1::VisualizzaGiocate);
    connect(Voce(sistema, "stampa", QStringLiteral("&Stampa")), &QAction::triggered, this,
            &MenuPrincipale::stampa_Click);
    sistema->addSeparator();
    QMenu *suggerisci = sistema->addMenu(QStringLiteral("Suggerisci &pronostico"));
    suggerisci->setObjectName(QStringLiteral("Suggerisci"));
    // The submenu's own action gets the name too, so a findChild<QAction*> lookup by name can
    // reach it; the QMenu shares the name but is not a QAction.
    suggerisci->menuAction()->setObjectName(QStringLiteral("Suggerisci"));
    connect(Voce(suggerisci, "PronosticoStatistico", QStringLiteral("&Statistico/Casuale")),
            &QAction::triggered, this, &MenuPrincipale::PronosticoStatistico_Click);
    connect(Voce(suggerisci, "Smorfia", QStringLiteral("Smor&fia")), &QAction::triggered, this,
            &MenuPrincipale::Smorfia_Click);
    sistema->addSeparator();
    connect(Voce(sistema, "VisualizzaPercentuali",
                 QStringLiteral("&Visualizza percentuali di vincita")),
            &QAction::triggered, this, &MenuPrincipale::VisualizzaPercentuali_Click);
    connect(Voce(sistema, "Informazioni", QStringLiteral("&Informazioni")), &QAction::triggered,
            this, &MenuPrincipale::Informazioni_Click);

    QMenu *riduzione = barra->addMenu(QStringLiteral("&Riduzione"));
    riduzione->setObjectName(QStringLiteral("Riduzione"));
    static const char *const garanzie[4][2] = {{"Garanzia5", "Garanzia &cinquina"},
                                               {"Garanzia4", "Garanzia &quaterna"},
                                               {"Garanzia3", "Garanzia &terno"},
                                               {"Garanzia2", "Garanzia &ambo"}};
    // Row i stands for class 5 - i, so Garanzia5 gives 5 and Garanzia2 gives 2. The lambda copies
    // classe, so each item keeps its own class.
    for (int i = 0; i < 4; ++i) {
        const int classe = 5 - i;
        connect(Voce(riduzione, garanzie[i][0], QString::fromUtf8(garanzie[i][1])),
                &QAction::triggered, this, [this, classe] { Garanzia_Click(classe); });
    }
    riduzione->addSeparator();
    connect(Voce(riduzione, "SviluppoRidotto", QStringLiteral("&Sviluppo ridotto")),
            &QAction::triggered, this, &MenuPrincipale::SviluppoRidotto_Click);

    QMenu *statistiche = barra->addMenu(QStringLiteral("&Statistiche"));
    statistiche->setObjectName(QStringLiteral("Statistiche"));
    connect(Voce(statistiche, "ColonneVincenti", QStringLiteral("&Archivio estrazioni precedenti")),
            &QAction::triggered, this, &MenuPrincipale::ColonneVincenti_Click);
    connect(Voce(statistiche, "AggiornaEstrazioni", QStringLiteral("Aggiorna &Estrazioni")),
            &QAction::triggered, this, &MenuPrincipale::AggiornaEstrazioni_Click);
    statistiche->addSeparator();
    connect(Voce(statistiche, "Vincite", QStringLiteral("Statistiche sulle &vincite")),
            &QAction::triggered, this, &MenuPrincipale::Vincite_Click);

    QMenu *aiuto = barra->addMenu(QStringLiteral("&Aiuto"));
    aiuto->setObjectName(QStringLiteral("Aiuto"));
    QAction *sommario = Voce(aiuto, "sommario", QStringLiteral("&Sommario"));
    // F1 opens the guide from anywhere in the window.
    sommario->setShortcut(QKeySequence(Qt::Key_F1));
    connect(sommario, &QAction::triggered, this, &MenuPrincipale::sommario_Click);
    aiuto->addSeparator();
    connect(Voce(aiuto, "AiutoInformazioni", QStringLiteral("&Informazioni sul programma")),
            &QAction::triggered, this, &MenuPrincipale::AiutoInformazioni_Click);

    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->setIconSize(QSize(32, 32));
    // Each key text serves as the action's data and as the suffix of its object name. For example,
    // a key "stampa" gives "Toolbar1_stampa", the name AggiornaDisponibilita looks up. A click
    // passes the key back through Toolbar1_ButtonClick.
    for (const ChiaviToolbar::Voce &v : ChiaviToolbar::Voci) {
        const QString chiave = Q(v.testo);
        QAction *a = toolbar_->addAction(IconaToolbar(v.chiave), chiave);
        a->setObjectName(QStringLiteral("Toolbar1_") + chiave);
        a->setData(chiave);
        a->setToolTip(Q(v.suggerimento));
        connect(a, &QAction::triggered, this, [this, chiave] { Toolbar1_ButtonClick(chiave); });
    }

    // Buttons are looked up by object name among the form's children. A missing one stays
    // unconnected and its pointer stays null, which AggiornaDisponibilita and Toolbar1_ButtonClick
    // check before use.
    auto pulsante = [this](const char *nome) {
        return form_->findChild<QPushButton *>(QString::fromLatin1(nome));
    };
    if (QPushButton *b = pulsante("Command2"))
        connect(b, &QPushButton::clicked, this, &MenuPrincipale::Command2_Click);
    if ((Command3_ = pulsante("Command3")))
        connect(Command3_, &QPushButton::clicked, this, &MenuPrincipale::Command3_Click);
    if ((Command6_ = pulsante("Command6")))
        connect(Command6_, &QPushButton::clicked, this, &MenuPrincipale::Command6_Click);
    if ((Command8_ = pulsante("Command8")))
        connect(Command8_, &QPushButton::clicked, this, &MenuPrincipale::Command8_Click);

    AggiornaDisponibilita();
}

// Appends an item and sets its object name, which is the handle that every later enable or disable
// uses.
QAction *MenuPrincipale::Voce(QMenu *menu, const char *nome, const QString &testo) {
    QAction *a = menu->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

// Applies each availability check to the menu item, toolbar button and big button that share a
// command, so they agree. The four Garanzia items and RIDUCI follow one check, while
// SviluppoRidotto has its own.
void MenuPrincipale::AggiornaDisponibilita() {
    const bool riduzione = RiduzioneDisponibile();
    for (const char *nome : {"Garanzia5", "Garanzia4", "Garanzia3", "Garanzia2"})
        Abilita(form_, nome, riduzione);
    if (Command8_) Command8_->setEnabled(riduzione);
    Abilita(form_, "SviluppoRidotto", RiduzioneParticolareDisponibile());

    const bool stampa = StampaDisponibile();
    Abilita(form_, "stampa", stampa);
    Abilita(form_, "Toolbar1_stampa", stampa);
    const bool spoglio = SpoglioDisponibile();
    if (Command6_) Command6_->setEnabled(spoglio);
    Abilita(form_, "Toolbar1_spoglio", spoglio);
    const bool sviluppo = SceltaSviluppoDisponibile();
    if (Command3_) Command3_->setEnabled(sviluppo);
    Abilita(form_, "Toolbar1_sviluppo", sviluppo);

    const bool suggerimento = SuggerimentoDisponibile();
    Abilita(form_, "PronosticoStatistico", suggerimento);
    Abilita(form_, "Toolbar1_suggerisci", suggerimento);
    const bool smorfia = SmorfiaDisponibile();
    Abilita(form_, "Smorfia", smorfia);
    Abilita(form_, "Toolbar1_smorfia", smorfia);
    Abilita(form_, "VisualizzaPercentuali", PercentualiDisponibili());
    Abilita(form_, "Informazioni", InformazioniDisponibili());
    Abilita(form_, "Vincite", VinciteDisponibili());
}

// An empty optional lets the command proceed. Otherwise the refusal's text and title appear in an
// Ok box over the window, with a warning icon for Avviso and a critical icon for any other icon.
bool MenuPrincipale::Rifiutato(const std::optional<RifiutoComando> &rifiuto) {
    if (!rifiuto) return false;
    MsgBox::Mostra(Q(rifiuto->testo), Q(rifiuto->titolo),
                   rifiuto->icona == RifiutoComando::Icona::Avviso ? MsgBox::Icona::Avviso
                                                                   : MsgBox::Icona::Critico,
                   MsgBox::Pulsanti::Ok, form_);
    return true;
}

void MenuPrincipale::Command2_Click() {
    // exec runs the dialog modally and returns only once it closes.
    Finestre::Prendi<Form2>()->exec();
}

void MenuPrincipale::Command3_Click() {
    MostraSceltaSviluppo(form_);
}

void MenuPrincipale::Command6_Click() {
    MostraSpoglio(form_);
}

void MenuPrincipale::Command8_Click() {
    // The check uses the current count of conditioned columns before the reduction starts.
    if (Rifiutato(GuardieComandi::Riduzione(Area().nCondizionate))) return;
    EseguiRiduzione();
}

void MenuPrincipale::Garanzia_Click(int classe) {
    // The guard comes first, and Form5's option is set only afterwards, so a refused command
    // leaves the reduction window's choice unchanged.
    if (Rifiutato(GuardieComandi::Riduzione(Area().nCondizionate))) return;
    Finestre::Prendi<Form5>()->SelezionaOpzione(RegoleGaranzia::OpzioneDellaClasse(classe));
    EseguiRiduzione();
}

void MenuPrincipale::stampa_Click() {
    // Printing is judged on the grid's rows, not on the workspace counters.
    if (Rifiutato(GuardieComandi::Stampa(form_->RigheGriglia()))) return;
    MostraStampa(form_);
}

void MenuPrincipale::Informazioni_Click() {
    if (Rifiutato(GuardieComandi::Informazioni(Area().nCondizionate))) return;
    MostraInformazioni(form_);
}

void MenuPrincipale::SviluppoRidotto_Click() {
    // The reduced development is judged on Label2's value.
    if (Rifiutato(GuardieComandi::SviluppoRidotto(form_->Label2()))) return;
    MostraRiduzioneParticolare(form_);
}

void MenuPrincipale::PronosticoStatistico_Click() {
    SuggerisciPronostico(form_);
}

void MenuPrincipale::Smorfia_Click() {
    MostraSmorfia(form_);
}

void MenuPrincipale::VisualizzaPercentuali_Click() {
    VisualizzaPercentuali(form_);
}

void MenuPrincipale::ColonneVincenti_Click() {
    Finestre::Prendi<Form3>()->exec();
}

void MenuPrincipale::AggiornaEstrazioni_Click() {
    AggiornaEstrazioni();
}

void MenuPrincipale::Vincite_Click() {
    MostraVincite(form_);
}

void MenuPrincipale::sommario_Click() {
    // Locates guida.pdf among the installed files and asks the platform to open it. A failure
    // arrives through the callback, which tells a missing file apart from a missing PDF program
    // and shows the path with native separators.
    const QString guida = CartellaProgramma::FileInstallato(QStringLiteral("guida.pdf"));
    // The failure may come after xdg-open has ended, when the main window may be gone.
    QPointer<Form1> finestra(form_);
    ApriDocumento::Apri(guida, [guida, finestra](ApriDocumento::Fallimento f) {
        const QString file = QDir::toNativeSeparators(guida);
        MsgBox::Mostra(f == ApriDocumento::Fallimento::DocumentoMancante
                           ? QStringLiteral("Impossibile aprire la guida: il file\n") + file +
                                 QStringLiteral("\nnon esiste.")
                           : QStringLiteral("Impossibile aprire la guida: nessun programma per "
                                            "i file PDF ha potuto aprirla.\nPer leggerla, aprire "
                                            "a mano il file\n") +
                                 file,
                       QStringLiteral("ATTENZIONE"), MsgBox::Icona::Avviso, MsgBox::Pulsanti::Ok,
                       finestra.data());
    });
}

void MenuPrincipale::AiutoInformazioni_Click() {
    // A modal dialog on the stack, destroyed when the method returns.
    frmAbout informazioni(form_);
    informazioni.exec();
}

void MenuPrincipale::Toolbar1_ButtonClick(const QString &chiave) {
    // The key is compared as a std::string; an unknown key returns without action.
    const std::optional<ChiaveToolbar> tasto = ChiaviToolbar::Cerca(chiave.toStdString());
    if (!tasto) return;
    switch (*tasto) {
    case ChiaveToolbar::Apri:
        Apri();
        break;
    // Runs the save command even while the menu item is disabled; the command then decides.
    case ChiaveToolbar::Salva:
        Salva();
        break;
    case ChiaveToolbar::Stampa:
        stampa_Click();
        break;
    case ChiaveToolbar::Spoglio:
        Command6_Click();
        break;
    case ChiaveToolbar::Sviluppo:
        // Sviluppo follows the SVILUPPA button's state: with that button missing or disabled, the
        // toolbar click does nothing. Spoglio, above, launches without looking at Command6_.
        if (Command3_ && Command3_->isEnabled()) Command3_Click();
        break;
    case ChiaveToolbar::Suggerisci:
        PronosticoStatistico_Click();
        break;
    case ChiaveToolbar::Smorfia:
        Smorfia_Click();
        break;
    case ChiaveToolbar::Archivio:
        ColonneVincenti_Click();
        break;
    case ChiaveToolbar::Aiuto:
        sommario_Click();
        break;
    case ChiaveToolbar::Uscita:
        // Exit goes through the window's own Esci, the same slot as the File menu's Uscita.
        form_->Esci();
        break;
    }
}
