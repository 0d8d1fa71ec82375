// Every window of the program, opened offscreen with the fonts the set-up installs: each
// caption fits its control and no label's text lies under another control.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/PassiModali.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "app/qt/Form17.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioIniziale.h"
#include "archive/qt/Form3.h"
#include "archive/qt/frmWait2.h"
#include "checking/qt/Form16.h"
#include "checking/qt/Form6.h"
#include "checking/qt/Form7.h"
#include "checking/qt/Form8.h"
#include "checking/qt/Form9.h"
#include "conditions/qt/Form28.h"
#include "conditions/qt/Form29.h"
#include "development/ImpostazioniGioco.h"
#include "development/qt/Form12.h"
#include "development/qt/Form2.h"
#include "development/qt/Form20.h"
#include "development/qt/Form23.h"
#include "development/qt/Form4.h"
#include "platform/FontVb.h"
#include "platform/PulsanteACapo.h"
#include "printing/qt/Form10.h"
#include "printing/qt/Form11.h"
#include "printing/qt/Form24.h"
#include "reduction/qt/Form19.h"
#include "reduction/qt/Form5.h"
#include "statistics/qt/FinestraAmbi.h"
#include "statistics/qt/Form13.h"
#include "statistics/qt/Form14.h"
#include "statistics/qt/Form15.h"
#include "statistics/qt/Form26.h"
#include "workspace/qt/Finestre.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The families the set-up's font packages (fonts-liberation, fonts-dejavu-core) provide.
const QStringList FamiglieInstallate{
    QStringLiteral("Liberation Sans"),  QStringLiteral("Liberation Sans Narrow"),
    QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono"),
    QStringLiteral("DejaVu Sans"),      QStringLiteral("DejaVu Sans Mono"),
    QStringLiteral("DejaVu Serif")};

// A button's caption as drawn: "&" marks the access key, "&&" is a literal "&".
QString SenzaAcceleratori(const QString &testo) {
    // Each single "&" is dropped and each "&&" pair gives one "&". For example, "&Salva && esci"
    // becomes "Salva & esci", and a lone "&" at the end is dropped.
    QString r;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] == QLatin1Char('&')) {
            // Advancing past the second "&" emits it once and keeps it from being read again as an
            // access-key marker.
            if (i + 1 < testo.size() && testo[i + 1] == QLatin1Char('&')) r += testo[++i];
            continue;
        }
        r += testo[i];
    }
    return r;
}

// Falls back to the class name so that a report still points at a widget that has no object name.
QString Nome(const QWidget *w) {
    QString nome = w->objectName();
    if (nome.isEmpty()) nome = QString::fromLatin1(w->metaObject()->className());
    return nome;
}

// The room a label draws its text in, after its frame, margin and indent (as QLabel does).
QRect SpazioTesto(const QLabel *l) {
    // Starts from the contents rectangle, which already excludes the frame, then takes the margin
    // off all four sides.
    QRect r = l->contentsRect();
    const int m = l->margin();
    r.adjust(m, m, -m, -m);
    int rientro = l->indent();
    // A negative indent means the default: half the advance of "x" when the label has a frame,
    // otherwise none. For example, an "x" of 7 px gives an indent of 3.
    if (rientro < 0)
        rientro =
            l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // The indent only narrows the sides the alignment points at, so a label centred both ways
    // loses nothing to it. visualAlignment first turns leading and trailing into left and right
    // for the layout direction.
    if (rientro > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + rientro);
        if (a & Qt::AlignRight) r.setRight(r.right() - rientro);
        if (a & Qt::AlignTop) r.setTop(r.top() + rientro);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - rientro);
    }
    return r;
}

// Where the label's text lies, in its own coordinates; it may stand out of the room.
QRect RettangoloTesto(const QLabel *l, const QRect &spazio) {
    // Uses the same alignment the label draws with. Word wrap lets boundingRect break lines at the
    // room's width; without it the rectangle is one line and can run past the room.
    int flag = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (l->wordWrap()) flag |= Qt::TextWordWrap;
    return l->fontMetrics().boundingRect(spazio, flag, l->text());
}

// Gathers the problems of one case. Finestra sends each control to one check, and each check
// appends readable lines to problemi_. caratteri_ lives as long as the instance, so a new instance
// per case checks each font again.
class Ispezione {
  public:
    explicit Ispezione(QString caso) : caso_(std::move(caso)) {}

    void Finestra(QWidget *finestra) {
        // findChildren is recursive, so nested controls are included. Separate windows are
        // skipped, and so is anything whose parent is hidden, such as the controls on an
        // unselected tab page.
        const QList<QWidget *> controlli = finestra->findChildren<QWidget *>();
        for (QWidget *w : controlli) {
            if (w->isWindow() || !w->parentWidget()->isVisible()) continue;
            // The pop-up buttons stay hidden until the mouse is over their captions.
            auto *pulsante = qobject_cast<QPushButton *>(w);
            // Hidden push buttons are still measured; every other hidden control is skipped.
            if (!w->isVisible() && !pulsante) continue;
            // Check boxes and radio buttons share the button check. Other kinds of button, such as
            // tool buttons, are not checked at all.
            if (auto *l = qobject_cast<QLabel *>(w))
                Etichetta(l);
            else if (pulsante || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
                Pulsante(qobject_cast<QAbstractButton *>(w));
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                Cornice(g);
        }
    }

    // The problems found, in the order the controls were visited.
    const QStringList &Problemi() const { return problemi_; }

  private:
    // Each report is "case, control, quoted text: what is wrong". Newlines in the text become
    // spaces so that each report stays on one output line.
    void Segnala(const QWidget *w, const QString &testo, const QString &cosa) {
        problemi_ << QStringLiteral("%1 %2 \"%3\": %4")
                         .arg(caso_, Nome(w), QString(testo).replace(QLatin1Char('\n'), ' '), cosa);
    }

    // Each font once per case: one the set-up installs, and found.
    void Carattere(const QWidget *w) {
        const QFont f = w->font();
        // The first requested family is used, falling back to family() when families() is empty.
        const QString chiesta = f.families().value(0, f.family());
        // A family already seen in this case is not reported twice.
        if (caratteri_.contains(chiesta)) return;
        caratteri_ << chiesta;
        // QFontInfo gives the family actually matched, so a difference means a substitute font
        // drew the text.
        const QString trovata = QFontInfo(f).family();
        if (!FamiglieInstallate.contains(chiesta))
            problemi_ << QStringLiteral("%1 %2: font %3 is not one the set-up installs")
                             .arg(caso_, Nome(w), chiesta);
        else if (trovata != chiesta)
            problemi_ << QStringLiteral("%1 %2: font %3 is not installed (%4 drawn)")
                             .arg(caso_, Nome(w), chiesta, trovata);
    }

    void Larghezza(const QWidget *w, const QString &testo, int serve, int spazio) {
        // Only a strictly larger need fails; a caption exactly as wide as its room passes.
        if (serve > spazio)
            Segnala(w, testo, QStringLiteral("needs %1 px, has %2").arg(serve).arg(spazio));
    }

    void Etichetta(QLabel *l) {
        // Rich text is skipped because plain font metrics would measure its markup as characters.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return;
        Carattere(l);
        const QRect spazio = SpazioTesto(l);
        const QRect testo = RettangoloTesto(l, spazio);
        // The width check also covers wrapped labels, where a single word longer than the room
        // still sticks out.
        Larghezza(l, l->text(), testo.width(), spazio.width());
        // Height is only checked for wrapped labels, where extra lines can spill below the room.
        if (l->wordWrap() && testo.height() > spazio.height())
            Segnala(
                l, l->text(),
                QStringLiteral("wraps to %1 px, has %2").arg(testo.height()).arg(spazio.height()));
        // The text rectangle is clipped to the label and moved into the parent's coordinates,
        // because sibling geometry is given there. For example, text at (2,3) in a label at
        // (10,20) becomes (12,23).
        if (l->isVisible()) Coperta(l, testo.intersected(l->rect()).translated(l->pos()));
    }

    // A visible sibling that draws over the label's text, or under it where the label lets
    // it show through. The button the label captions and a shadow of the same text are part
    // of the design.
    void Coperta(QLabel *l, const QRect &testo) {
        // An opaque label hides what lies under it.
        const QImage propria = Disegno(l, testo.translated(-l->pos()));
        // The label counts as opaque only if every pixel it draws over its text is fully opaque.
        bool opaca = true;
        for (int y = 0; y < propria.height(); ++y)
            for (int x = 0; x < propria.width(); ++x)
                opaca = opaca && qAlpha(propria.pixel(x, y)) == 255;
        // children() is in stacking order, so siblings after the label paint over it.
        bool sopra = false; // siblings later in the list lie above the label
        for (QObject *o : l->parentWidget()->children()) {
            auto *s = qobject_cast<QWidget *>(o);
            if (!s || s->isWindow()) continue;
            if (s == l) {
                sopra = true;
                continue;
            }
            // Siblings below an opaque label cannot show through, so they are skipped.
            if (!s->isVisible() || !s->geometry().intersects(testo) || (!sopra && opaca)) continue;
            // A button that wholly contains the text is taken to be the control the label
            // captions.
            if (qobject_cast<QAbstractButton *>(s) && s->geometry().contains(testo)) continue;
            if (auto *ombra = qobject_cast<QLabel *>(s); ombra && ombra->text() == l->text())
                continue;
            // Overlapping geometry alone is not enough; the sibling must actually draw pixels
            // there.
            if (Dipinge(s, testo, sopra))
                Segnala(l, l->text(), QStringLiteral("covered by %1").arg(Nome(s)));
        }
    }

    // What the widget alone draws inside the area, given in its own coordinates.
    static QImage Disegno(QWidget *w, const QRect &area) {
        // Starts fully transparent, so only what the widget paints has any alpha.
        // DrawWindowBackground is not passed, so only a background the widget fills itself
        // appears.
        QImage immagine(w->size(), QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        w->render(&immagine, QPoint(), QRegion(), QWidget::DrawChildren);
        // The area is clipped to the widget, so the copy can be smaller than the area asked for.
        return immagine.copy(area.intersected(w->rect()));
    }

    // Whether a sibling draws over the area (in the parent's coordinates): anything when it
    // lies above the text; from below, anything but an even fill, the ground the text stands
    // on.
    static bool Dipinge(QWidget *s, const QRect &area, bool sopra) {
        // The area is not empty here, because the caller only passes siblings whose geometry
        // intersects it, so pixel (0,0) exists.
        const QImage d = Disegno(s, area.translated(-s->pos()));
        // From below, the first pixel is the reference ground. A flat fill matches it everywhere,
        // while a border, text or gradient breaks the match and counts as drawing.
        const QRgb primo = d.pixel(0, 0);
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x)
                if (sopra ? qAlpha(d.pixel(x, y)) != 0 : d.pixel(x, y) != primo) return true;
        return false;
    }

    void Pulsante(const QAbstractButton *b) {
        if (b->text().isEmpty()) return;
        Carattere(b);
        // A wrapping button uses its own text room and alignment, so both width and height are
        // checked. The return skips the style-based measurement below.
        if (const auto *aCapo = qobject_cast<const PulsanteACapo *>(b)) {
            const QRect spazio = aCapo->SpazioTesto();
            const QRect r =
                b->fontMetrics().boundingRect(spazio, PulsanteACapo::Allineamento, b->text());
            Larghezza(b, b->text(), r.width(), spazio.width());
            if (r.height() > spazio.height())
                Segnala(
                    b, b->text(),
                    QStringLiteral("wraps to %1 px, has %2").arg(r.height()).arg(spazio.height()));
            return;
        }
        // The style option is filled in as the button would fill it, so subElementRect returns the
        // content room of the style actually in use.
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QStyle::SubElement contenuto = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(b))
            contenuto = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(b))
            contenuto = QStyle::SE_RadioButtonContents;
        else if (const auto *p = qobject_cast<const QPushButton *>(b); p && p->autoDefault())
            o.features |= QStyleOptionButton::AutoDefaultButton;
        // The need is the caption as drawn plus the icon and a 4 px gap. For example, 60 px of
        // text with a 16 px icon needs 80 px.
        int serve = b->fontMetrics().horizontalAdvance(SenzaAcceleratori(b->text()));
        if (!b->icon().isNull()) serve += b->iconSize().width() + 4;
        Larghezza(b, b->text(), serve, b->style()->subElementRect(contenuto, &o, b).width());
    }

    void Cornice(const QGroupBox *g) {
        if (g->title().isEmpty()) return;
        Carattere(g);
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        // The title rectangle is computed the way the style lays out a group box, including the
        // check box when the group is checkable.
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect titolo =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The title fails when it starts left of the box or ends past its right edge; its width is
        // reported against the whole box's width.
        if (titolo.left() < 0 || titolo.right() >= g->width())
            Segnala(g, g->title(),
                    QStringLiteral("needs %1 px, has %2").arg(titolo.width()).arg(g->width()));
    }

    // Prefixes every report so that problems from different windows and tabs can be told apart.
    QString caso_;
    QStringList problemi_;
    // Families already checked in this case.
    QStringList caratteri_;
};
} // namespace

// Each test starts from a reset program, runs Ispezione over one or more windows into problemi_,
// and ends with Esito. cartella_ holds the prepared environment for the whole run.
class TestTestiControlli : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    Form1 *principale_ = nullptr;
    QStringList problemi_;

    void Ispeziona(QWidget *finestra, const QString &caso) {
        // A fresh inspection per case, so fonts are checked again in each window.
        Ispezione i(caso);
        i.Finestra(finestra);
        problemi_ << i.Problemi();
    }
    // Shown as the user sees it, inspected, hidden again.
    void MostraEIspeziona(QWidget *finestra, const QString &caso) {
        finestra->show();
        // Measurements are taken only after the window is exposed, so that layout and geometry are
        // final.
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        Ispeziona(finestra, caso);
        finestra->hide();
    }
    template <class T> void Registro() {
        // The window comes from the Finestre registry, and the case is named after its object
        // name.
        T *f = Finestre::Prendi<T>();
        MostraEIspeziona(f, f->objectName());
    }

    // A forecast developed into columns of `voce` and listed, as windows expect to find it.
    bool SistemaElencato(std::initializer_list<int> numeri, const QString &voce) {
        // The board is cleared, then each number is pressed. Buttons are indexed from zero, so the
        // number 4 presses index 3.
        principale_->SvuotaTabellone();
        for (int n : numeri)
            principale_->Command1_Click(n - 1);
        // The handler for the Form20 dialog is set up before Command3 opens it: it picks voce and
        // confirms.
        PassiModali<Form20> scelta([&](Form20 *f) {
            Trova<QComboBox>(f, "Combo1")->setCurrentText(voce);
            Clicca(f, "Command1");
        });
        Clicca(principale_, "Command3");
        // If the dialog steps did not run, nothing is listed and the caller's QVERIFY fails.
        if (!scelta.Completati()) return false;
        principale_->VisualizzaGiocate();
        return true;
    }

    // Fails listing every case found.
    void Esito() {
        // Every problem is printed first, so a single failing check still shows them all.
        for (const QString &p : std::as_const(problemi_))
            qWarning().noquote() << p;
        QVERIFY2(problemi_.isEmpty(),
                 qPrintable(QStringLiteral("%1 cases, listed above").arg(problemi_.size())));
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        PreparaAmbienteFinestre(cartella_.path());
        // The windows show the shipped archive of 7,247 draws.
        const QString estrazioni = QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv");
        // The archive comes from the project's data directory and must exist before any window
        // reads it.
        QVERIFY2(QFile::exists(estrazioni), qPrintable(estrazioni + " is missing"));
        ImpostaEstrazioniInizialiPerTest(estrazioni);
    }
    void init() {
        // Each test starts from a reset program, and the main window is fetched only after the
        // reset.
        AzzeraProgramma();
        problemi_.clear();
        principale_ = Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }
    void cleanupTestCase() { ImpostaEstrazioniInizialiPerTest(QString()); }

    // The program's default font is the mapped 8.25-point sans.
    void carattereDelleFinestre() {
        // Compares against FontVb's mapping of the 8.25-point sans.
        QCOMPARE(QApplication::font(), FontVb(QStringLiteral("MS Sans Serif"), 8.25));
        // The requested family must also be the one actually matched, not a substitute.
        QCOMPARE(QFontInfo(QApplication::font()).family(),
                 QApplication::font().families().value(0));
    }

    void finestreDelRegistro() {
        QVERIFY(SistemaElencato({4, 11, 23, 35, 47, 88}, QStringLiteral("QUINTINE")));
        principale_->show();
        QVERIFY(QTest::qWaitForWindowExposed(principale_));
        Ispeziona(principale_, QStringLiteral("Form1"));
        Registro<Form2>();
        Registro<Form3>();
        // The label confirms that the whole archive was loaded and that the last draw is shown.
        QCOMPARE(Trova<QLabel>(Finestre::Prendi<Form3>(), "Label19")->text(),
                 QStringLiteral("N°  7247 su  7247"));
        Registro<Form4>();
        Registro<Form5>();
        Registro<Form6>();
        Registro<Form7>();
        Registro<Form9>();
        Registro<Form10>();
        Registro<Form11>();
        Registro<Form12>();
        Registro<Form13>();
        Registro<Form14>();
        Registro<Form15>();
        Registro<Form16>();
        Registro<Form17>();
        Registro<Form19>();
        Registro<Form20>();
        Registro<Form23>();
        Registro<Form24>();
        Registro<frmWait2>();
        // These two windows are not taken from the registry; they are built here and destroyed
        // when the test ends.
        frmAbout informazioni(principale_);
        MostraEIspeziona(&informazioni, QStringLiteral("frmAbout"));
        frmSplash presentazione;
        MostraEIspeziona(&presentazione, QStringLiteral("frmSplash"));
        Esito();
    }

    // The play summary of every bet class with every denomination, on all wheels: the longest
    // the main window's button shows.
    void riepilogoDelGioco() {
        ImpostazioniGioco gioco;
        // Every denomination and its class are switched on so the summary reaches its longest
        // form. The QCOMPARE pins that text before the main window's button is measured with it.
        gioco.Attiva(5);
        gioco.ImpostaOpzione(11, true);
        for (int t = 0; t < ImpostazioniGioco::NumeroTagli; ++t) {
            gioco.ImpostaClasse(ImpostazioniGioco::ClasseDelTaglio(t), true);
            gioco.ImpostaTaglio(t, true);
        }
        const QString riepilogo = QString::fromStdString(gioco.Riepilogo());
        QCOMPARE(riepilogo,
                 QStringLiteral("Tutte le ruote, Estratto €  391.85, Ambo €  391.85, "
                                "Terno €  391.85, Quaterna €  391.85, Cinquina €  391.85"));
        principale_->ImpostaRiepilogoGiocata(riepilogo);
        principale_->show();
        QVERIFY(QTest::qWaitForWindowExposed(principale_));
        Ispeziona(principale_, QStringLiteral("Form1"));
        Esito();
    }

    // Every sheet of the two tabbed windows.
    void schede() {
        Form28 *f28 = Finestre::Prendi<Form28>();
        f28->show();
        QVERIFY(QTest::qWaitForWindowExposed(f28));
        // Form28's 15 sheets are chosen by clicking their tab buttons. Form29's QTabWidget pages
        // are selected by index, and the pages not shown are skipped because their parent is
        // hidden.
        for (int s = 0; s < 15; ++s) {
            Clicca(f28, QStringLiteral("SSTab1_Tab%1").arg(s));
            Ispeziona(f28, QStringLiteral("Form28 scheda %1").arg(s));
        }
        f28->hide();
        Form29 *f29 = Finestre::Prendi<Form29>();
        f29->show();
        QVERIFY(QTest::qWaitForWindowExposed(f29));
        auto *schede = Trova<QTabWidget>(f29, "SSTab1");
        for (int s = 0; s < schede->count(); ++s) {
            schede->setCurrentIndex(s);
            Ispeziona(f29, QStringLiteral("Form29 scheda %1").arg(s));
        }
        f29->hide();
        Esito();
    }

    // Form8 with the results of a run.
    void percentualiCalcolate() {
        QVERIFY(SistemaElencato({4, 11, 23, 35, 47, 88}, QStringLiteral("QUINTINE")));
        PassiModali<Form8> passi([&](Form8 *f) {
            // The window is only measured once its title shows the run has finished, waiting up to
            // 20 seconds. It is then hidden.
            QVERIFY(QTest::qWaitFor(
                [f] { return f->windowTitle() == QStringLiteral("RESA DEL SISTEMA"); }, 20000));
            Ispeziona(f, QStringLiteral("Form8"));
            f->hide();
        });
        // The action opens Form8. Completati afterwards confirms that the steps above ran.
        Trova<QAction>(principale_, "VisualizzaPercentuali")->trigger();
        QVERIFY(passi.Completati());
        Esito();
    }

    // The pair windows after ELABORA, and the forecast window opened from the first.
    void finestreAmbi() {
        Form25 *f25 = Finestre::Prendi<Form25>();
        f25->show();
        QVERIFY(QTest::qWaitForWindowExposed(f25));
        // Command1 is clicked before the inspection so the window holds its results.
        Clicca(f25, "Command1");
        Ispeziona(f25, QStringLiteral("Form25"));
        // The forecast window is built from the first pair window after its results exist.
        Form26 pronostico(*f25);
        MostraEIspeziona(&pronostico, QStringLiteral("Form26"));
        f25->hide();
        Form27 *f27 = Finestre::Prendi<Form27>();
        f27->show();
        QVERIFY(QTest::qWaitForWindowExposed(f27));
        Clicca(f27, "Command1");
        Ispeziona(f27, QStringLiteral("Form27"));
        f27->hide();
        Esito();
    }
};

BRENNAR_TEST(TestTestiControlli);
#include "TestTestiControlli.moc"
