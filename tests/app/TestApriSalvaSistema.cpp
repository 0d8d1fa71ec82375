// "Apri", "Salva" and "Salva con nome" through the main window: the round trip of a whole
// system, the dialogs and questions, and what a failure leaves alone.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/FileNonRegolari.h"
#include "support/LimiteDimensioneFile.h"
#include "support/RegistroTest.h"

#include "SupportoSistemi.h"
#include "app/qt/BarraProgresso.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "reduction/qt/Form5.h"
#include "workspace/FileSistema.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {
// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file and
// an empty one look the same to callers.
QByteArray Contenuto(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written; a short write counts as failure.
bool ScriviFile(const QString &percorso, const QByteArray &dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

// A file with the given forecast and counts, in file notation, written by the engine.
QByteArray FileSistemaDi(const QList<int> &scelti, int k,
                         const std::vector<std::vector<int>> &righe, int nGaranzia = 0,
                         bool garanzia100 = false) {
    // Builds a snapshot by hand and lets FileSistema::ScriviTesto write it, so the tests get a
    // file in the engine's own notation rather than text typed out here.
    IstantaneaSistema s;
    // Forecast numbers are 1-based, so number n sets slot n - 1; for example, 90 sets slot 89.
    for (int n : scelti)
        s.finestre.aNumeriScelti[std::size_t(n - 1)] = true;
    // Panel and stake texts are zeroed, and the summary is "Non selezionata", as a fresh window
    // shows them.
    s.finestre.aPannelli = {"CONDIZIONATE: 0", "RIDOTTE: 0", "COSTO SISTEMA €: 0"};
    s.finestre.aPuntate = {"0,00", "0,00", "0,00", "0,00"};
    s.finestre.sRiepilogo = "Non selezionata";
    s.nNumeriColonna = k;
    s.nGaranzia = nGaranzia;
    s.bGaranzia100 = garanzia100;
    // The table is created with the development capacity and the column size k; each row passed in
    // must hold k numbers, narrowed here to bytes.
    s.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, k);
    for (const auto &riga : righe) {
        std::vector<std::uint8_t> r(riga.begin(), riga.end());
        s.aCondizionate.Aggiungi(r.data());
    }
    // The stored count follows the rows actually added, so an empty list writes a system with no
    // developed columns.
    s.nCondizionate = std::int64_t(righe.size());
    return QByteArray::fromStdString(FileSistema::ScriviTesto(s));
}
} // namespace

// Each test drives the real main window through its actions, with file dialog answers and message
// box replies queued in advance and read back afterwards.
class TestApriSalvaSistema : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;
    // Re-fetched in init() after each reset, so no test uses a window from the one before.
    Form1 *f_ = nullptr;
    QString Percorso(const QString &nome) { return cartella_.filePath(nome); }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        // Sets the windows' environment up once, inside the temporary folder that holds every file
        // these tests write.
        PreparaAmbienteFinestre(cartella_.path());
    }
    void init() {
        // Resetting before and after each test keeps workspace flags, dialog queues and recorded
        // messages from leaking between tests.
        AzzeraProgramma();
        f_ = Finestre::Prendi<Form1>();
    }
    void cleanup() { AzzeraProgramma(); }

    void andataERitorno() {
        SupportoSistemi::PreparaSistema(f_);
        Area().bPercentualiCalcolate = true;
        const SupportoSistemi::Quadro prima = SupportoSistemi::Quadro::Di(f_);
        QCOMPARE(prima.griglia.size(), 5);
        QCOMPARE(prima.griglia.last(), QString("  7 19 88"));

        const QString percorso = Percorso("sistema.brn");
        // The next file dialog consumes this queued path instead of asking.
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        // Prints the first message's text if any message appeared, so a failure shows the error
        // itself.
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(CommonDialog::Mostrati().size(), 1);
        QCOMPARE(CommonDialog::Mostrati().first().tipo, CommonDialog::Tipo::Salva);
        QCOMPARE(CommonDialog::Mostrati().first().filtro, QString("BRENNAR files|*.brn"));
        QCOMPARE(f_->windowTitle(), QString("BRENNAR 2.0 -  SISTEMA: ") + percorso);
        QCOMPARE(NomeFileSistema(), percorso);
        QVERIFY(Trova<QAction>(f_, "Salva")->isEnabled());
        QVERIFY(Area().bSistemaSalvato);
        QVERIFY(!Area().bPercentualiCalcolate);
        const QByteArray salvato = Contenuto(percorso);
        // The file has 121 fixed lines, three lines for each of the (10 + 4) stored columns of
        // three, and one line per grid row (5): 168 in all.
        QCOMPARE(salvato.count("\r\n"), 121 + (10 + 4) * 3 + 5);

        // A new system, other play settings, then the file again.
        Trova<QAction>(f_, "Nuovo")->trigger();
        Finestre::Prendi<Form2>()->ImpostaOpzione(0, true);
        Finestre::Prendi<Form2>()->ImpostaClasse(4, true);
        // A saved system means "Apri" asks no save question, which would otherwise consume the
        // queued path.
        Area().bSistemaSalvato = true;
        Area().bSistemaNuovo = true;
        QVERIFY(!Finestre::Caricata<Form5>());
        // Clears the dialogs recorded by the save, so first() below is the open dialog.
        CommonDialog::AzzeraTest();
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QCOMPARE(CommonDialog::Mostrati().first().tipo, CommonDialog::Tipo::Apri);

        // The whole grid, panels and play state must match what was captured before the save.
        QCOMPARE(SupportoSistemi::Quadro::Di(f_), prima);
        const AreaDiLavoro &a = Area();
        QCOMPARE(a.aCondizionate.Capacita(), TabellaColonne::CapacitaSviluppo);
        QCOMPARE(a.nIntegrali, 10.0); // C(5, 3)
        QVERIFY(a.bSistemaSalvato);
        QVERIFY(!a.bSistemaNuovo);
        QVERIFY(!a.bPercentualiCalcolate);
        QCOMPARE(f_->windowTitle(), QString("BRENNAR 2.0 -  SISTEMA: ") + percorso);
        QVERIFY(Trova<QAction>(f_, "Salva")->isEnabled());
        // Terno not in full (cover level 2) with columns of 3, as AVVIA makes it: terno.
        QVERIFY(Finestre::Caricata<Form5>());
        QCOMPARE(Finestre::Prendi<Form5>()->OpzioneSelezionata(), 3);
        QCOMPARE(Trova<BarraProgresso>(f_, "ProgressBar1")->Valore(), 0.0);

        // Saved again, byte for byte the same file.
        QFile::remove(percorso);
        Trova<QAction>(f_, "Toolbar1_salva")->trigger();
        QCOMPARE(Contenuto(percorso), salvato);
    }

    void domandaEAnnulla_data() {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("annullaSalvataggio");
        // Row 1 answers No and then cancels the open dialog. Row 2 answers Yes, cancels the save
        // dialog, then cancels the open dialog.
        QTest::newRow("No, poi Annulla") << int(MsgBox::Risposta::No) << false;
        QTest::newRow("Sì, Annulla nel salvataggio, Annulla nell'apertura")
            << int(MsgBox::Risposta::Si) << true;
    }
    void domandaEAnnulla() {
        QFETCH(int, risposta);
        QFETCH(bool, annullaSalvataggio);
        SupportoSistemi::PreparaSistema(f_);
        const SupportoSistemi::Quadro prima = SupportoSistemi::Quadro::Di(f_);
        const QString titolo = f_->windowTitle();
        QVERIFY(!Area().bSistemaSalvato);
        MsgBox::AccodaRisposta(MsgBox::Risposta(risposta));
        // Queued answers are consumed in order, so the save dialog's cancel must come before the
        // open dialog's.
        if (annullaSalvataggio) CommonDialog::AccodaAnnulla();
        CommonDialog::AccodaAnnulla();
        Trova<QAction>(f_, "Apri")->trigger();
        // The save question is the only message; the cancelled dialogs show none.
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo, QString("Vuoi salvare il sistema ?"));
        // After a cancelled save the open dialog follows all the same.
        QList<CommonDialog::Tipo> tipi;
        for (const auto &m : CommonDialog::Mostrati())
            tipi << m.tipo;
        QCOMPARE(tipi, annullaSalvataggio ? (QList<CommonDialog::Tipo>{CommonDialog::Tipo::Salva,
                                                                       CommonDialog::Tipo::Apri})
                                          : QList<CommonDialog::Tipo>{CommonDialog::Tipo::Apri});
        QCOMPARE(SupportoSistemi::Quadro::Di(f_), prima);
        QCOMPARE(f_->windowTitle(), titolo);
        // A cancelled save leaves the system unsaved and "Salva" disabled.
        QVERIFY(!Area().bSistemaSalvato);
        QVERIFY(!Trova<QAction>(f_, "Salva")->isEnabled());
    }

    // A file that cannot be opened changes nothing: the system, the caption, the file name
    // and "Salva" stay as they were.
    void aperturaFallita_data() {
        QTest::addColumn<QByteArray>("contenuto"); // empty: no such file
        QTest::addColumn<QString>("errore");
        // A valid file with three numbers, columns of 2, and all three ambos developed.
        const QByteArray buono = FileSistemaDi({1, 2, 3}, 2, {{1, 2}, {1, 3}, {2, 3}});
        QTest::newRow("inesistente") << QByteArray() << "Impossibile trovare il file";
        // An empty expected error means any text after the common prefix passes.
        QTest::newRow("troncato") << buono.left(buono.size() - 40) << "";
        // Rewrites the 2 that follows a quoted line and precedes 3, the stored column size, to 11.
        QTest::newRow("k 11") << QByteArray(buono).replace("\"\r\n2\r\n3\r\n", "\"\r\n11\r\n3\r\n")
                              << "";
        // Ambo's stake, the first of the four, is one no play setting makes.
        const qsizetype ambo = buono.indexOf("\"0,00\"\r\n");
        QTest::newRow("puntata -5")
            << QByteArray(buono).replace(ambo, 6, "\"-5\"") << "Valore non valido (riga 120)";
    }
    void aperturaFallita() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, errore);
        // The current system comes from a file of its own.
        SupportoSistemi::PreparaSistema(f_);
        const QString proprio = Percorso("proprio.brn");
        CommonDialog::AccodaPercorso(proprio);
        // Saving first gives the window a file name, a caption and a saved flag, so the checks
        // below can prove a failed open keeps all three.
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        const SupportoSistemi::Quadro prima = SupportoSistemi::Quadro::Di(f_);
        const QString titolo = f_->windowTitle();
        const QString percorso = Percorso("rotto.brn");
        QFile::remove(percorso);
        if (!contenuto.isEmpty()) QVERIFY(ScriviFile(percorso, contenuto));

        // Drops any messages from the setup save, so the count below covers only the open's error.
        MsgBox::AzzeraTest();
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const MsgBox::Mostrato m = MsgBox::Mostrati().first();
        QVERIFY2(m.testo.startsWith("Si è verificato l'errore seguente: " + errore),
                 qPrintable(m.testo));
        QCOMPARE(m.pulsanti, MsgBox::Pulsanti::Ok);
        QCOMPARE(SupportoSistemi::Quadro::Di(f_), prima);
        QCOMPARE(f_->windowTitle(), titolo);
        QCOMPARE(NomeFileSistema(), proprio);
        QVERIFY(Trova<QAction>(f_, "Salva")->isEnabled());
        QVERIFY(Area().bSistemaSalvato);
    }

    void integraliEFlag_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("colonne");
        QTest::addColumn<double>("integrali");
        QTest::addColumn<bool>("nuovo");
        // bSistemaNuovo was true: only a file with developed columns clears it.
        QTest::newRow("10 numeri, colonne di 6") << 6 << false << 210.0 << true;
        QTest::newRow("10 numeri, colonne di 2") << 2 << false << 45.0 << true;
        QTest::newRow("con colonne sviluppate") << 2 << true << 45.0 << false;
    }
    void integraliEFlag() {
        QFETCH(int, k);
        QFETCH(bool, colonne);
        QFETCH(double, integrali);
        QFETCH(bool, nuovo);
        const QList<int> scelti{3, 9, 14, 22, 35, 41, 56, 63, 77, 90};
        std::vector<std::vector<int>> righe;
        // Two developed columns, which is the only case where opening clears bSistemaNuovo.
        if (colonne) righe = {{3, 9}, {3, 14}};
        const QString percorso = Percorso("dieci.brn");
        QVERIFY(ScriviFile(percorso, FileSistemaDi(scelti, k, righe)));
        Area().bSistemaSalvato = true;
        Area().bSistemaNuovo = true;
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QCOMPARE(Area().nIntegrali, integrali);
        QCOMPARE(Area().bSistemaNuovo, nuovo);
        QCOMPARE(Area().nPronostico, 10);
        QCOMPARE(f_->Label2(), 10);
        // The forecast is read back 1-based: the tenth chosen number, 90, lands in slot 10.
        QCOMPARE(Area().aPronostico[10], 90);
    }

    // The reduction option an opened system selects: the class named by both stored values.
    // It stays where a reduction makes it at the stored column size; otherwise the class rule
    // runs with that size. 0: none selected (the window is not even loaded).
    void opzioneGaranzia_data() {
        QTest::addColumn<int>("nGaranzia");
        QTest::addColumn<bool>("garanzia100");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("opzione");
        // For example, a stored cover of 3 with the 100% flag and columns of 6 selects option 3;
        // the same values with k 3 fall to the class rule and give 4.
        QTest::newRow("terno al 100%") << 3 << true << 6 << 3;
        QTest::newRow("terno non al 100%") << 2 << false << 6 << 3;
        QTest::newRow("cinquina al 100%") << 5 << true << 6 << 1;
        QTest::newRow("cinquina non al 100%") << 4 << false << 6 << 1;
        QTest::newRow("quaterna al 100%") << 4 << true << 6 << 2;
        QTest::newRow("ambo non al 100%") << 1 << false << 6 << 4;
        QTest::newRow("terno al 100%, k 3: regola della classe") << 3 << true << 3 << 4;
        QTest::newRow("quaterna non al 100%, k 4: resta") << 3 << false << 4 << 2;
        // With a cover of 0, the 100% flag is ignored and no option is chosen.
        QTest::newRow("non ridotto") << 0 << false << 6 << 0;
        QTest::newRow("non ridotto, flag vero") << 0 << true << 6 << 0;
        QTest::newRow("cinquina non al 100%, fuori scala") << 5 << false << 6 << 0;
    }
    void opzioneGaranzia() {
        QFETCH(int, nGaranzia);
        QFETCH(bool, garanzia100);
        QFETCH(int, k);
        QFETCH(int, opzione);
        const QString percorso = Percorso("garanzia.brn");
        QVERIFY(ScriviFile(percorso,
                           FileSistemaDi({1, 2, 3, 4, 5, 6, 7}, k, {}, nGaranzia, garanzia100)));
        Area().bSistemaSalvato = true;
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY(MsgBox::Mostrati().isEmpty());
        // The reduction window is loaded only when an option is selected.
        QCOMPARE(Finestre::Caricata<Form5>(), opzione != 0);
        if (opzione) QCOMPARE(Finestre::Prendi<Form5>()->OpzioneSelezionata(), opzione);
    }

    void barraDiAvanzamento() {
        // A valid 1,000-byte file: the bar's maximum is 1000 / 128.
        QByteArray dati = FileSistemaDi({}, 2, {});
        const QByteArray pannello = "\"CONDIZIONATE: 0\"";
        // The shortfall is put into the quoted panel text as spaces, so the file grows to exactly
        // 1000 bytes without changing its structure.
        const qsizetype mancano = 1000 - dati.size();
        QVERIFY(mancano > 0);
        dati.replace(pannello, "\"CONDIZIONATE: 0" + QByteArray(mancano, ' ') + "\"");
        QCOMPARE(dati.size(), 1000);
        const QString percorso = Percorso("mille.brn");
        QVERIFY(ScriviFile(percorso, dati));
        Area().bSistemaSalvato = true;
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY(MsgBox::Mostrati().isEmpty());
        auto *barra = Trova<BarraProgresso>(f_, "ProgressBar1");
        // 1000 / 128 = 7.8125.
        QCOMPARE(barra->Massimo(), 7.8125);
        QCOMPARE(barra->Valore(), 0.0);
        // Panel text is read back with its trailing spaces intact.
        QCOMPARE(f_->Pannello(1), "CONDIZIONATE: 0" + QString(mancano, ' '));
    }

    void nomeSenzaEstensione() {
        SupportoSistemi::PreparaSistema(f_);
        const QString percorso = Percorso("senza_estensione");
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        QVERIFY(QFile::exists(percorso));
        // A name without an extension is saved as given; ".brn" is not appended.
        QVERIFY(!QFile::exists(percorso + ".brn"));
        Trova<QAction>(f_, "Nuovo")->trigger();
        Area().bSistemaSalvato = true;
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY(MsgBox::Mostrati().isEmpty());
        // The five grid rows that PreparaSistema builds come back from the file.
        QCOMPARE(f_->RigheGriglia(), qint64(5));
        QCOMPARE(NomeFileSistema(), percorso);
    }

    // Every column of 3 out of 90, more rows than one storage block of the tables: listed,
    // saved and opened again, each grid row and cell stays the one developed.
    void sistemaOltreIBlocchi() {
        AreaDiLavoro &a = Area();
        // Fills the workspace directly rather than through the engine, with every ascending triple
        // from 1..90.
        a.nNumeriColonna = 3;
        a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 3);
        QStringList attese;
        for (int x = 1; x <= 90; ++x)
            for (int y = x + 1; y <= 90; ++y)
                for (int z = y + 1; z <= 90; ++z) {
                    const std::uint8_t c[3] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z)};
                    QVERIFY(a.aCondizionate.Aggiungi(c));
                    // Each number is left-aligned in two places after a space; for example, 22,
                    // 30, 33 gives " 22 30 33".
                    attese << QString::asprintf(" %-2d %-2d %-2d", x, y, z);
                }
        a.nCondizionate = a.aCondizionate.Righe();
        // C(90, 3) = 90·89·88 / 6 = 117,480.
        QCOMPARE(a.nCondizionate, 117'480);
        QCOMPARE(attese[65'536], QString(" 22 30 33"));
        f_->VisualizzaGiocate();
        // A hand-added column goes after the developed ones, as the last grid row.
        f_->AggiungiColonnaAMano(QStringLiteral(" 7  7  0 "));
        attese << QStringLiteral(" 7  7  0 ");
        const SupportoSistemi::Quadro prima = SupportoSistemi::Quadro::Di(f_);
        QCOMPARE(prima.griglia, attese);

        const QString percorso = Percorso("terzine.brn");
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        const QList<QByteArray> righe = Contenuto(percorso).split('\n');
        // The first grid line comes after 96 leading lines, three lines per column, and 2 more,
        // counting from 0.
        const qsizetype primaRigaGriglia = 96 + 117'480 * 3 + 2;
        // Splitting on '\n' leaves one empty piece after the final newline, hence the - 1.
        QCOMPARE(righe.size() - 1, 121 + 117'480 * 3 + attese.size());
        QCOMPARE(righe[primaRigaGriglia + 65'536], QByteArray("\" 22 30 33\"\r"));

        Trova<QAction>(f_, "Nuovo")->trigger();
        Area().bSistemaSalvato = true;
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "Apri")->trigger();
        QVERIFY2(MsgBox::Mostrati().isEmpty(), qPrintable(MsgBox::Mostrati().value(0).testo));
        QVERIFY(SupportoSistemi::Quadro::Di(f_) == prima);
    }

    // A save over the system's file on a full disk: the file stays byte for byte as it was,
    // the error is shown with the system's reason and the system stays unsaved, so exit still
    // asks. The disk is full from the first byte (the whole small file still in QSaveFile's
    // buffer, lost when it is flushed) or part-way through a large system (write() itself
    // fails, in its first 4 MiB block or after it).
    void discoPieno_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("righe"); // developed columns added to the system
        QTest::addColumn<qint64>("limite");
        QTest::newRow("Salva con nome") << "SalvaConNome" << 0 << qint64(0);
        QTest::newRow("Salva") << "Toolbar1_salva" << 0 << qint64(0);
        QTest::newRow("grande, pieno a 1 MiB") << "SalvaConNome" << 400'000 << qint64(1024 * 1024);
        QTest::newRow("grande, pieno a 4 MiB") << "Salva" << 400'000 << qint64(4 * 1024 * 1024);
    }
    void discoPieno() {
        QFETCH(QString, comando);
        QFETCH(int, righe);
        QFETCH(qint64, limite);
        SupportoSistemi::PreparaSistema(f_);
        const QString percorso = Percorso("pieno/sistema.brn");
        QVERIFY(QDir().mkpath(Percorso("pieno")));
        QFile::remove(percorso);
        CommonDialog::AccodaPercorso(percorso);
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        // The first save must have written something, so there is a non-empty old file to protect.
        const QByteArray vecchio = Contenuto(percorso);
        QVERIFY(!vecchio.isEmpty());
        const QString titolo = f_->windowTitle();

        AreaDiLavoro &a = Area();
        for (int r = 0; r < righe; ++r) {
            // r % 88 + 1..+3 keeps every number within 1..90.
            const std::uint8_t riga[3] = {std::uint8_t(r % 88 + 1), std::uint8_t(r % 88 + 2),
                                          std::uint8_t(r % 88 + 3)};
            QVERIFY(a.aCondizionate.Aggiungi(riga));
        }
        a.nCondizionate += righe;
        // The manual column marks the system unsaved, which the exit check below relies on.
        f_->AggiungiColonnaAMano(QStringLiteral("  1  2  3"));
        QVERIFY(!a.bSistemaSalvato);
        CommonDialog::AccodaPercorso(percorso);
        {
            // The file size limit holds only for this block, so the reads and checks that follow
            // are not limited.
            const LimiteDimensioneFile disco(static_cast<rlim_t>(limite));
            Trova<QAction>(f_, comando)->trigger();
        }
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        const QString messaggio = MsgBox::Mostrati().first().testo;
        QVERIFY2(messaggio.startsWith("Si è verificato l'errore seguente: Errore di I/O sul file " +
                                      percorso + ": "),
                 qPrintable(messaggio));
        // Writing past the file size limit fails with EFBIG, and the message ends with that system
        // reason.
        QVERIFY2(messaggio.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(messaggio));
        QVERIFY(Contenuto(percorso) == vecchio);
        QCOMPARE(QDir(Percorso("pieno")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"sistema.brn"});
        QVERIFY(!a.bSistemaSalvato);
        QCOMPARE(f_->windowTitle(), titolo);
        QCOMPARE(NomeFileSistema(), percorso);

        MsgBox::AzzeraTest();
        // The failed save left the system unsaved, so exit asks; No lets it end once.
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        f_->Esci();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(MsgBox::Mostrati().first().testo, QString("Vuoi salvare il sistema ?"));
        QCOMPARE(Terminazioni(), 1);
    }

    // "Vuoi salvare il sistema ?" answered Yes and a save that fails: the question comes
    // again before exit, "Nuovo" or "Apri" give the system up. No then goes on; Yes with a
    // name that works saves and goes on.
    void domandaDopoSalvataggioFallito_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("salvaAllaSeconda");
        for (const char *c : {"Uscita", "Nuovo", "Apri"}) {
            QTest::addRow("%s, poi No", c) << QString::fromLatin1(c) << false;
            QTest::addRow("%s, poi Sì", c) << QString::fromLatin1(c) << true;
        }
    }
    void domandaDopoSalvataggioFallito() {
        QFETCH(QString, comando);
        QFETCH(bool, salvaAllaSeconda);
        SupportoSistemi::PreparaSistema(f_);
        QVERIFY(!Area().bSistemaSalvato);
        const QString buono = Percorso("salvato.brn");
        QFile::remove(buono);
        // Queue in order: Yes to the question, then a path in a missing folder so the save fails,
        // then Ok to its error, then the second answer.
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        CommonDialog::AccodaPercorso(Percorso("manca/sistema.brn"));
        MsgBox::AccodaRisposta(MsgBox::Risposta::Ok); // the save's error
        MsgBox::AccodaRisposta(salvaAllaSeconda ? MsgBox::Risposta::Si : MsgBox::Risposta::No);
        if (salvaAllaSeconda) CommonDialog::AccodaPercorso(buono);
        // Queued for every row, but only "Apri" shows an open dialog to consume it.
        CommonDialog::AccodaAnnulla(); // the open dialog of "Apri"

        Trova<QAction>(f_, comando)->trigger();

        QStringList testi;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            testi << m.testo.left(35);
        QCOMPARE(testi,
                 QStringList({"Vuoi salvare il sistema ?",
                              "Si è verificato l'errore seguente: ", "Vuoi salvare il sistema ?"}));
        QList<CommonDialog::Tipo> tipi;
        for (const auto &m : CommonDialog::Mostrati())
            tipi << m.tipo;
        QList<CommonDialog::Tipo> attesi{CommonDialog::Tipo::Salva};
        if (salvaAllaSeconda) attesi << CommonDialog::Tipo::Salva;
        if (comando == "Apri") attesi << CommonDialog::Tipo::Apri;
        QCOMPARE(tipi, attesi);
        QCOMPARE(QFile::exists(buono), salvaAllaSeconda);
        // Then the command went on.
        QCOMPARE(Terminazioni(), comando == "Uscita" ? 1 : 0);
        // "Nuovo" empties the grid; a cancelled "Apri" and an exit keep the five rows.
        QCOMPARE(f_->RigheGriglia(), comando == "Nuovo" ? qint64(0) : qint64(5));
    }

    // "Vuoi salvare il sistema ?" at exit answered Yes, and a name that is a link to a pipe:
    // the save is refused with a message, the pipe stays a pipe and the question comes again.
    void salvaSuUnaPipe() {
        SupportoSistemi::PreparaSistema(f_);
        const QString tubo = Percorso("tubo");
        const QString nome = Percorso("sis.brn");
        QVERIFY(FileNonRegolari::Crea("pipe", tubo));
        // The chosen name is a symbolic link whose target is the pipe.
        QVERIFY(QFile::link(tubo, nome));
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        CommonDialog::AccodaPercorso(nome);
        MsgBox::AccodaRisposta(MsgBox::Risposta::Ok); // the save's error
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Trova<QAction>(f_, "Uscita")->trigger();
        // Types and the folder listing are read before the removal, and removal happens before the
        // comparisons, so a failing comparison, which returns early, cannot leave the pipe behind.
        const mode_t tipoTubo = FileNonRegolari::Tipo(tubo);
        const mode_t tipoNome = FileNonRegolari::Tipo(nome);
        const QStringList accanto =
            QDir(cartella_.path())
                .entryList({"tubo*", "sis.brn*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
        QFile::remove(nome);
        QFile::remove(tubo);

        QStringList testi;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            testi << m.testo;
        QCOMPARE(testi, QStringList({"Vuoi salvare il sistema ?",
                                     "Si è verificato l'errore seguente: Impossibile creare il "
                                     "file " +
                                         nome + ": non è un file regolare",
                                     "Vuoi salvare il sistema ?"}));
        QCOMPARE(tipoTubo, mode_t(S_IFIFO));
        QCOMPARE(tipoNome, mode_t(S_IFLNK));
        // Only the link and the pipe exist, so the refused save created no other file.
        QCOMPARE(accanto, QStringList({"sis.brn", "tubo"}));
        QVERIFY(!Area().bSistemaSalvato);
        // The save never succeeded, so the system still has no file name.
        QVERIFY(NomeFileSistema().isEmpty());
        QCOMPARE(Terminazioni(), 1);
    }

    void salvataggioFallito() {
        SupportoSistemi::PreparaSistema(f_);
        const QString titolo = f_->windowTitle();
        // The folder "manca" is never created, so writing there fails.
        CommonDialog::AccodaPercorso(Percorso("manca/sistema.brn"));
        Trova<QAction>(f_, "SalvaConNome")->trigger();
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QVERIFY(MsgBox::Mostrati().first().testo.startsWith("Si è verificato l'errore seguente: "));
        QCOMPARE(f_->windowTitle(), titolo);
        QVERIFY(NomeFileSistema().isEmpty());
        // After the failure "Salva" stays disabled and the caption and name stay unchanged.
        QVERIFY(!Trova<QAction>(f_, "Salva")->isEnabled());
        QVERIFY(!Area().bSistemaSalvato);
    }
};

BRENNAR_TEST(TestApriSalvaSistema);
#include "TestApriSalvaSistema.moc"
