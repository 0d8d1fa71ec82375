// The archive under faults, through the program's start and the archive window: a creation
// that fails on a full disk, a path that cannot be looked at, two first starts at once, a
// file in use by another program or that cannot be written, a disk that fills up, a file
// removed or replaced while the program runs.
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/LimiteDimensioneFile.h"
#include "support/ProgrammaReale.h"
#include "support/RegistroTest.h"

#include "app/qt/Form1.h"
#include "archive/qt/ArchivioDb.h"
#include "archive/qt/ArchivioIniziale.h"
#include "archive/qt/Form3.h"
#include "archive/qt/SchemaArchivio.h"
#include "platform/CartellaProgramma.h"
#include "platform/CasellaData.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits>
#include <linux/capability.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono;

namespace {
const QString FileSpedito = QStringLiteral(BRENNAR_DATI_PROGETTO "/estrazioni.csv");
const QString Errore = QStringLiteral("Si è verificato l'errore seguente: ");

// Root writes whatever the permissions say: for the read-only cases this thread (the one the
// program and SQLite run on) gives up the capabilities that let it, until the end of the
// scope. For another user there is nothing to give up.
class PermessiComeUtente {
  public:
    PermessiComeUtente() { Imposta(false); }
    ~PermessiComeUtente() { Imposta(true); }
    PermessiComeUtente(const PermessiComeUtente &) = delete;
    PermessiComeUtente &operator=(const PermessiComeUtente &) = delete;

  private:
    static void Imposta(bool attivi) {
        __user_cap_header_struct testata{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct dati[2]{};
        if (syscall(SYS_capget, &testata, dati) != 0) return;
        const unsigned capacita =
            (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        dati[0].effective = attivi ? dati[0].effective | (capacita & dati[0].permitted)
                                   : dati[0].effective & ~capacita;
        syscall(SYS_capset, &testata, dati);
    }
};

// Another program's connection to a database file.
class AltroProgramma {
  public:
    explicit AltroProgramma(const QString &file) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Nome);
        db.setDatabaseName(file);
        db.open();
    }
    ~AltroProgramma() {
        QSqlDatabase::database(Nome, false).close();
        QSqlDatabase::removeDatabase(Nome);
    }
    AltroProgramma(const AltroProgramma &) = delete;
    AltroProgramma &operator=(const AltroProgramma &) = delete;
    bool Esegui(const QString &sql) {
        QSqlQuery q(QSqlDatabase::database(Nome, false));
        return q.exec(sql);
    }

  private:
    inline static const QString Nome = QStringLiteral("altroProgramma");
};

// Draw k (from 1), dated k - 1 days after the first of January 2026.
Estrazione Esempio(int k) {
    Estrazione e;
    e.data = year_month_day(sys_days(2026y / 1 / 1) + days(k - 1));
    for (int i = 0; i < NumeriEstrazione; ++i)
        e.numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((k + i) % 90 + 1);
    return e;
}

// An archive holding draws 1..n, closed.
void CreaArchivio(const QString &percorso, int n) {
    QString errore;
    QVERIFY2(ArchivioDb::Apri(percorso, &errore), qPrintable(errore));
    for (int k = 1; k <= n; ++k)
        ArchivioDb::AggiungiEstrazione(Esempio(k));
    ArchivioDb::Chiudi();
}

QByteArray Contenuto(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ino_t Inode(const QString &percorso) {
    struct stat s {};
    return ::stat(QFile::encodeName(percorso).constData(), &s) == 0 ? s.st_ino : 0;
}

// Looks at the archive's path that fail, as a network home's can for a moment, while
// opening, renaming and removing it work. This executable's lstat, statx and access come
// before the C library's, for the program's code and for Qt's alike (SQLite's lstat64 and
// stat64 are not touched).
struct GuastoStato {
    QByteArray percorso;
    int errore = 0;
    std::atomic<int> volte{0}; // the looks still to fail
} guastoStato;

bool Guasto(const char *percorso) {
    if (guastoStato.volte.load() <= 0 || guastoStato.percorso != percorso) return false;
    --guastoStato.volte;
    errno = guastoStato.errore;
    return true;
}

template <class F> F Reale(const char *nome) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
}
} // namespace

extern "C" int lstat(const char *percorso, struct stat *s) noexcept {
    if (Guasto(percorso)) return -1;
    static const auto reale = Reale<int (*)(const char *, struct stat *)>("lstat");
    return reale(percorso, s);
}

extern "C" int statx(int cartella, const char *percorso, int opzioni, unsigned int campi,
                     struct statx *s) noexcept {
    if (cartella == AT_FDCWD && Guasto(percorso)) return -1;
    static const auto reale =
        Reale<int (*)(int, const char *, int, unsigned int, struct statx *)>("statx");
    return reale(cartella, percorso, opzioni, campi, s);
}

extern "C" int access(const char *percorso, int modo) noexcept {
    if (Guasto(percorso)) return -1;
    static const auto reale = Reale<int (*)(const char *, int)>("access");
    return reale(percorso, modo);
}

namespace {
// The next `volte` looks at `percorso` fail with `errore`.
void GuastaStato(const QString &percorso, int errore, int volte) {
    guastoStato.percorso = QFile::encodeName(percorso);
    guastoStato.errore = errore;
    guastoStato.volte = volte;
}

// A file system that renames only by replacing and makes no hard links, while `attivo`: this
// executable's renameat2 is refused with EINVAL and its link with EPERM. From the first refused
// rename on, the looks at its target fail with `erroreSguardo` (0: they see what is there).
struct SenzaLink {
    std::atomic<bool> attivo{false};
    int erroreSguardo = 0;
    std::atomic<int> linkRifiutati{0};
} senzaLink;
} // namespace

extern "C" int renameat2(int cartellaDa, const char *da, int cartellaA, const char *a,
                         unsigned int opzioni) noexcept {
    if (senzaLink.attivo.load()) {
        GuastaStato(QFile::decodeName(a), senzaLink.erroreSguardo,
                    senzaLink.erroreSguardo != 0 ? std::numeric_limits<int>::max() : 0);
        errno = EINVAL;
        return -1;
    }
    static const auto reale =
        Reale<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return reale(cartellaDa, da, cartellaA, a, opzioni);
}

extern "C" int link(const char *da, const char *a) noexcept {
    if (senzaLink.attivo.load()) {
        ++senzaLink.linkRifiutati;
        errno = EPERM;
        return -1;
    }
    static const auto reale = Reale<int (*)(const char *, const char *)>("link");
    return reale(da, a);
}

namespace {
// Everything in the program folder.
QStringList FileNellaCartella() {
    return QDir(CartellaProgramma::Percorso())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}
} // namespace

class TestArchivioGuasti : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;

    QString Archivio() const { return ArchivioDb::NomeFile(); }
    void Avvia() { Finestre::Prendi<Form1>(); }
    // Exit and the next start, as the user would.
    void Riavvia() {
        AzzeraProgramma();
        Avvia();
    }
    QStringList Testi() const {
        QStringList l;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            l << m.testo;
        return l;
    }
    QString VersioneMostrata() const {
        return Trova<QLabel>(Finestre::Prendi<Form1>(), "lblVersion")->text();
    }
    Form3 *Archivio3() { return Finestre::Prendi<Form3>(); }
    QString Posizione() { return Trova<QLabel>(Archivio3(), "Label19")->text(); }
    // A new draw typed into the archive window, not yet stored.
    void ScriviNuova() {
        Archivio3()->show();
        Clicca(Archivio3(), "Command3"); // NUOVA
        for (int i = 0; i < NumeriEstrazione; ++i)
            Trova<QLineEdit>(Archivio3(), QStringLiteral("Text1_%1").arg(i))
                ->setText(QString::number(i + 1));
        Archivio3()->CasellaDataEstrazione()->ImpostaTesto(QStringLiteral("21/08/26"));
    }
    void Memorizza() {
        MsgBox::AzzeraTest();
        Clicca(Archivio3(), "Command4"); // MEMORIZZA
    }

  private Q_SLOTS:
    void init() {
        AzzeraProgramma();
        cartella = std::make_unique<QTemporaryDir>();
        PreparaAmbienteFinestre(cartella->filePath(QStringLiteral("programma")));
    }
    void cleanup() {
        senzaLink.attivo = false;
        GuastaStato(QString(), 0, 0);
        AzzeraProgramma();
        QFile::setPermissions(CartellaProgramma::Percorso(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ImpostaEstrazioniInizialiPerTest(QString());
    }

    // A first start on a disk that fills up while the archive is created leaves no archive
    // (nor a half-made one) and says why; the next start creates it whole.
    void creazioneSuDiscoPieno_data() {
        QTest::addColumn<int>("generate"); // 0: the shipped draws
        // The shipped draws (about 1 MB) stay in SQLite's cache until the commit writes them;
        // 20,000 draws overflow it, so the disk fills up while they are being stored.
        QTest::newRow("al commit") << 0;
        QTest::newRow("durante l'inserimento delle estrazioni") << 20000;
    }
    void creazioneSuDiscoPieno() {
        QFETCH(int, generate);
        QVERIFY2(QFile::exists(FileSpedito), qPrintable(FileSpedito));
        QString iniziali = FileSpedito;
        if (generate > 0) {
            iniziali = cartella->filePath(QStringLiteral("generate.csv"));
            QFile f(iniziali);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray testo = "data," + SchemaArchivio::CampiNumeri().join(',').toLatin1();
            QByteArray numeri;
            for (int i = 0; i < NumeriEstrazione; ++i)
                numeri += ',' + (i < 50 ? QByteArray::number(i % 5 + 1) : QByteArray());
            for (int k = 0; k < generate; ++k)
                testo += '\n' +
                         QByteArray::fromStdString(DataIso(sys_days(1900y / 1 / 1) + days(k))) +
                         numeri;
            f.write(testo);
        }
        ImpostaEstrazioniInizialiPerTest(iniziali);
        // What interrupted creations left beside the archive's place.
        for (const char *resto : {".nuovoAb12Cd", ".nuovoAb12Cd-journal"}) {
            QFile avanzo(Archivio() + QLatin1String(resto));
            QVERIFY(avanzo.open(QIODevice::WriteOnly));
            avanzo.write("resto");
        }
        {
            LimiteDimensioneFile limite(64 * 1024);
            Avvia();
        }
        QCOMPARE(Testi(),
                 QStringList(Errore + QStringLiteral("L'archivio delle estrazioni non si è potuto "
                                                     "creare. Il file %1 non si può leggere o "
                                                     "scrivere: errore del disco.\n\nDettaglio: "
                                                     "disk I/O error")
                                          .arg(Archivio())));
        QVERIFY(!ArchivioDb::Aperto());
        QCOMPARE(VersioneMostrata(), QString());
        QCOMPARE(FileNellaCartella(), QStringList());

        Riavvia();
        QCOMPARE(Testi(), QStringList());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), generate > 0 ? generate : 7247);
        QCOMPARE(VersioneMostrata(), QStringLiteral("2.0.35"));
    }

    // An empty archivio.db (what such a failed start used to leave) counts as none: the start
    // creates the archive. A write-ahead log left beside it by some other database is not
    // read into the new archive.
    void archivioVuotoRicreato() {
        QFile vuoto(Archivio());
        QVERIFY(vuoto.open(QIODevice::WriteOnly));
        vuoto.close();
        {
            const QString estraneo = cartella->filePath(QStringLiteral("estraneo.db"));
            AltroProgramma altro(estraneo);
            QVERIFY(altro.Esegui(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(altro.Esegui(QStringLiteral("CREATE TABLE t (x)")));
            QVERIFY(altro.Esegui(QStringLiteral("INSERT INTO t VALUES (randomblob(20000))")));
            QVERIFY(QFile::copy(estraneo + QStringLiteral("-wal"), Archivio() + "-wal"));
        }
        QVERIFY(QFileInfo(Archivio() + "-wal").size() > 20000);
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        Avvia();
        QCOMPARE(Testi(), QStringList());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 7247);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 8 / 21);
    }

    // The archive is a link to a disk that is not mounted: the start says so, naming the link
    // and its target, and creates nothing, neither in the link's place nor at its target.
    void collegamentoSenzaDestinazione() {
        const QString disco = cartella->filePath(QStringLiteral("disco"));
        QVERIFY(QDir().mkpath(disco));
        const QString destinazione = disco + QStringLiteral("/archivio.db");
        QVERIFY(QFile::link(destinazione, Archivio()));
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        Avvia();
        QCOMPARE(Testi(), QStringList(Errore + QStringLiteral("Il file %1 non si può aprire: è un "
                                                              "collegamento a %2, che non esiste.")
                                                   .arg(Archivio(), destinazione)));
        QVERIFY(!ArchivioDb::Aperto());
        QCOMPARE(QFileInfo(Archivio()).symLinkTarget(), destinazione);
        QCOMPARE(FileNellaCartella(), QStringList(QStringLiteral("archivio.db")));
        QVERIFY(QDir(disco).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot));

        // The disk is back: the archive on it opens as it is.
        CreaArchivio(destinazione, 3);
        Riavvia();
        QCOMPARE(Testi(), QStringList());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
    }

    // The archive is a link that leads back to itself, or through more links than the system
    // follows: the start says so (nothing is missing there), keeps the link and creates
    // nothing.
    void collegamentoCircolare_data() {
        QTest::addColumn<int>("intermedi"); // links between archivio.db and the chain's end
        QTest::addColumn<bool>("chiusa");   // the last link names archivio.db again
        QTest::newRow("a se stesso") << 0 << true;
        QTest::newRow("attraverso un altro collegamento") << 1 << true;
        // The system follows 40 links at most; the chain ends at a real archive.
        QTest::newRow("catena di 41 collegamenti") << 40 << false;
    }
    void collegamentoCircolare() {
        QFETCH(int, intermedi);
        QFETCH(bool, chiusa);
        const QString vero = cartella->filePath(QStringLiteral("vero.db"));
        CreaArchivio(vero, 3);
        const QByteArray prima = Contenuto(vero);
        auto anello = [&](int i) { return cartella->filePath(QStringLiteral("c%1").arg(i)); };
        const QString fine = chiusa ? Archivio() : vero;
        const QString primo = intermedi > 0 ? anello(1) : fine;
        QVERIFY(QFile::link(primo, Archivio()));
        for (int i = 1; i <= intermedi; ++i)
            QVERIFY(QFile::link(i < intermedi ? anello(i + 1) : fine, anello(i)));
        Avvia();
        QCOMPARE(Testi(), QStringList(Errore + QStringLiteral("Il file %1 non si può aprire: è un "
                                                              "collegamento che rimanda a se "
                                                              "stesso o una catena di "
                                                              "collegamenti troppo lunga.")
                                                   .arg(Archivio())));
        QVERIFY(!ArchivioDb::Aperto());
        QCOMPARE(QFileInfo(Archivio()).symLinkTarget(), primo);
        QCOMPARE(FileNellaCartella(), QStringList(QStringLiteral("archivio.db")));
        QVERIFY(Contenuto(vero) == prima);
    }

    // An archive holding a draw of the user's own, whose path cannot be looked at (while it
    // still opens) at the start: it is opened as it is, and left byte for byte as it was. A
    // draw still in its write-ahead log (the program that stored it ended without folding the
    // log into the file) is kept as well.
    void statoNonLeggibile_data() {
        QTest::addColumn<int>("errore");
        QTest::addColumn<bool>("nelLog");
        QTest::newRow("errore del disco") << EIO << false;
        QTest::newRow("accesso negato") << EACCES << false;
        QTest::newRow("errore del disco, estrazione nel log") << EIO << true;
    }
    void statoNonLeggibile() {
        QFETCH(int, errore);
        QFETCH(bool, nelLog);
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        Avvia();
        ArchivioDb::AggiungiEstrazione(Esempio(1));
        const QString file = cartella->filePath(QStringLiteral("copia.db"));
        const QString log = Archivio() + QStringLiteral("-wal");
        if (nelLog) {
            // The file and its log as they are while the program runs: the draw is in the log
            // alone. The log's index is rebuilt from the log.
            QVERIFY(QFile::copy(Archivio(), file));
            QVERIFY(QFile::copy(log, file + QStringLiteral("-wal")));
        }
        AzzeraProgramma();
        if (nelLog) {
            QVERIFY(QFile::remove(Archivio()));
            QVERIFY(QFile::rename(file, Archivio()));
            QVERIFY(QFile::rename(file + QStringLiteral("-wal"), log));
            QVERIFY(QFileInfo(log).size() > 0);
        }
        const QByteArray prima = Contenuto(Archivio());
        const ino_t inode = Inode(Archivio());
        GuastaStato(Archivio(), errore, std::numeric_limits<int>::max());
        Avvia();
        QVERIFY(guastoStato.volte.load() < std::numeric_limits<int>::max());
        QCOMPARE(Testi(), QStringList());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 7248);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 1 / 1);
        GuastaStato(QString(), 0, 0);
        AzzeraProgramma();
        QCOMPARE(Inode(Archivio()), inode);
        // Closing the archive folds the log into the file.
        if (!nelLog) QVERIFY(Contenuto(Archivio()) == prima);
        QCOMPARE(FileNellaCartella(), QStringList(QStringLiteral("archivio.db")));
    }

    // Another start has put its archive in place while this one was building its own (this
    // one looked before that one's archive was there): this one's is dropped and that one
    // opened, with no message.
    void archivioCreatoNelFrattempo() {
        CreaArchivio(Archivio(), 2);
        const QByteArray prima = Contenuto(Archivio());
        GuastaStato(Archivio(), ENOENT, std::numeric_limits<int>::max());
        ImpostaEstrazioniInizialiPerTest(FileSpedito);
        Avvia();
        QVERIFY(guastoStato.volte.load() < std::numeric_limits<int>::max());
        QCOMPARE(Testi(), QStringList());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
        GuastaStato(QString(), 0, 0);
        AzzeraProgramma();
        QVERIFY(Contenuto(Archivio()) == prima);
        QCOMPARE(FileNellaCartella(), QStringList(QStringLiteral("archivio.db")));
    }

    // The same, on a file system that can neither rename without replacing nor make a hard
    // link: the name is looked at just before the rename, and only a name found free is
    // taken. A look that fails refuses the creation; the other start's archive is kept byte
    // for byte either way.
    void archivioCreatoNelFrattempoSenzaLink_data() {
        QTest::addColumn<int>("erroreSguardo"); // of the look before the rename; 0: none
        QTest::addColumn<QString>("messaggio"); // %1: the archive
        QTest::newRow("il nome è preso") << 0 << QString();
        QTest::newRow("il nome non si può guardare")
            << EIO
            << Errore +
                   QStringLiteral("L'archivio delle estrazioni non si è potuto creare. Il file "
                                  "%1 non si può scrivere.\n\nDettaglio: ") +
                   QString::fromLocal8Bit(std::strerror(EIO));
    }
    void archivioCreatoNelFrattempoSenzaLink() {
        QFETCH(int, erroreSguardo);
        QFETCH(QString, messaggio);
        if (!messaggio.isEmpty()) messaggio = messaggio.arg(Archivio());
        CreaArchivio(Archivio(), 2);
        const QByteArray prima = Contenuto(Archivio());
        GuastaStato(Archivio(), ENOENT, std::numeric_limits<int>::max());
        senzaLink.erroreSguardo = erroreSguardo;
        senzaLink.linkRifiutati = 0;
        senzaLink.attivo = true;
        Avvia();
        senzaLink.attivo = false;
        GuastaStato(QString(), 0, 0);
        QCOMPARE(senzaLink.linkRifiutati.load(), 1);
        if (messaggio.isEmpty()) {
            QCOMPARE(Testi(), QStringList());
            QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
        } else {
            QCOMPARE(Testi(), QStringList(messaggio));
            QVERIFY(!ArchivioDb::Aperto());
        }
        AzzeraProgramma();
        QVERIFY(Contenuto(Archivio()) == prima);
        QCOMPARE(FileNellaCartella(), QStringList(QStringLiteral("archivio.db")));
    }

    // Two first starts of the program itself in the same home, a tenth of a second apart:
    // both end with the shipped draws, and neither says anything.
    void dueAvviInsieme() {
        QVERIFY2(QFile::exists(FileSpedito), qPrintable(FileSpedito));
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        ProgrammaReale primo(casa.path()), secondo(casa.path());
        primo.Avvia(QStringLiteral("esci"));
        QTest::qWait(100);
        secondo.Avvia(QStringLiteral("esci"));
        for (ProgrammaReale *p : {&primo, &secondo}) {
            QVERIFY2(p->Attendi(), qPrintable(p->Errori()));
            QVERIFY2(p->UscitoNormalmente() && p->Codice() == 0, qPrintable(p->Errori()));
            QVERIFY2(p->Messaggi().isEmpty(), qPrintable(p->Messaggi().join(QLatin1Char('\n'))));
        }
        const QString archivio = primo.Cartella() + QStringLiteral("/archivio.db");
        QString errore;
        QVERIFY2(ArchivioDb::Apri(archivio, &errore), qPrintable(errore));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 7247);
        ArchivioDb::Chiudi();
        QCOMPARE(QDir(primo.Cartella()).entryList({QStringLiteral("archivio.db*")}, QDir::Files),
                 QStringList(QStringLiteral("archivio.db")));
    }

    // At start an archive that another program holds, or that cannot be written, is said to
    // be so, not to be a foreign file; the program runs on without it and nothing is lost.
    void avvioConArchivioInaccessibile_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("atteso");
        const QString inUso = QStringLiteral("Il file %1 è in uso da parte di un altro programma."
                                             "\n\nDettaglio: database is locked");
        const QString solaLettura =
            QStringLiteral("Il file %1 o la sua cartella non si possono scrivere.\n\n"
                           "Dettaglio: attempt to write a readonly database");
        QTest::newRow("scrittura in corso in un altro programma") << "scrittura" << inUso;
        QTest::newRow("blocco esclusivo di un altro programma") << "esclusivo" << inUso;
        QTest::newRow("cartella di sola lettura") << "cartella" << solaLettura;
        QTest::newRow("file di sola lettura") << "file" << solaLettura;
    }
    void avvioConArchivioInaccessibile() {
        QFETCH(QString, caso);
        QFETCH(QString, atteso);
        CreaArchivio(Archivio(), 2);
        const QByteArray prima = Contenuto(Archivio());
        {
            // The other program's uncommitted change goes when it closes.
            std::optional<AltroProgramma> altro;
            std::optional<PermessiComeUtente> utente;
            if (caso == QLatin1String("scrittura")) {
                altro.emplace(Archivio());
                QVERIFY(altro->Esegui(QStringLiteral("BEGIN IMMEDIATE")));
                QVERIFY(altro->Esegui(QStringLiteral("DELETE FROM Estrazioni")));
            } else if (caso == QLatin1String("esclusivo")) {
                altro.emplace(Archivio());
                QVERIFY(altro->Esegui(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
                QVERIFY(altro->Esegui(QStringLiteral("BEGIN EXCLUSIVE")));
                QVERIFY(altro->Esegui(QStringLiteral("DELETE FROM Estrazioni")));
            } else if (caso == QLatin1String("cartella")) {
                QVERIFY(QFile::setPermissions(CartellaProgramma::Percorso(),
                                              QFile::ReadOwner | QFile::ExeOwner));
                utente.emplace();
            } else {
                QVERIFY(QFile::setPermissions(Archivio(), QFile::ReadOwner));
                utente.emplace();
            }
            Avvia();
        }
        QCOMPARE(Testi(), QStringList(Errore + atteso.arg(Archivio())));
        QCOMPARE(MsgBox::Mostrati().front().titolo, QStringLiteral("Brennar"));
        QVERIFY(!ArchivioDb::Aperto());
        QCOMPARE(VersioneMostrata(), QString());

        QVERIFY(QFile::setPermissions(Archivio(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(CartellaProgramma::Percorso(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(Contenuto(Archivio()), prima);
        Riavvia();
        QCOMPARE(Testi(), QStringList());
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
    }

    // Storing a draw while another program holds the archive, or on a full disk: the reason
    // in Italian, nothing stored, nothing lost, and the typed draw is stored once it clears.
    void memorizzaConArchivioInaccessibile_data() {
        QTest::addColumn<bool>("discoPieno");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("in uso da un altro programma")
            << false
            << "Il file %1 è in uso da parte di un altro programma.\n\nDettaglio: database is "
               "locked";
        QTest::newRow("disco pieno") << true
                                     << "Il file %1 non si può scrivere: spazio esaurito sul "
                                        "disco.\n\nDettaglio: database or disk is full";
    }
    void memorizzaConArchivioInaccessibile() {
        QFETCH(bool, discoPieno);
        QFETCH(QString, atteso);
        CreaArchivio(Archivio(), 2);
        Avvia();
        QCOMPARE(Testi(), QStringList());
        std::int64_t presenti = 2;
        if (discoPieno) {
            // The file may not grow by a page: draws go in until the last page is full.
            QSqlQuery q(ArchivioDb::Database());
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt())));
            try {
                for (int k = 3; k <= 300; ++k, ++presenti)
                    ArchivioDb::AggiungiEstrazione(Esempio(k));
                QFAIL("the archive never filled up");
            } catch (const ErroreDatabase &e) {
                QCOMPARE(e.Guasto(), GuastoFile::DiscoPieno);
            }
        }
        const QString posizione = QStringLiteral("N°  %1 su  %1").arg(presenti);
        ScriviNuova();
        QCOMPARE(Posizione(), posizione);
        {
            AltroProgramma altro(Archivio());
            if (!discoPieno) QVERIFY(altro.Esegui(QStringLiteral("BEGIN IMMEDIATE")));
            Memorizza();
        }
        QCOMPARE(Testi(), QStringList(Errore + atteso.arg(Archivio())));
        QCOMPARE(Posizione(), posizione);
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), presenti);

        QVERIFY(QSqlQuery(ArchivioDb::Database())
                    .exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
        Memorizza();
        QCOMPARE(Testi(), QStringList(QStringLiteral("L'estrazione è stata memorizzata con "
                                                     "successo.")));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), presenti + 1);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 8 / 21);
    }

    // Deleting the shown draw while another program holds the archive: the reason in
    // Italian, the draw and the window as they were (a draw being typed too); once it
    // clears, the delete goes ahead.
    void cancellaConArchivioInUso_data() {
        QTest::addColumn<bool>("digitata");
        QTest::newRow("estrazione mostrata") << false;
        QTest::newRow("estrazione digitata") << true;
    }
    void cancellaConArchivioInUso() {
        QFETCH(bool, digitata);
        CreaArchivio(Archivio(), 2);
        Avvia();
        Archivio3()->show();
        QCOMPARE(Posizione(), QStringLiteral("N°  2 su  2"));
        if (digitata) ScriviNuova();
        const QString casella = Trova<QLineEdit>(Archivio3(), "Text1_0")->text();
        const QString data = Archivio3()->CasellaDataEstrazione()->Testo();
        {
            AltroProgramma altro(Archivio());
            QVERIFY(altro.Esegui(QStringLiteral("BEGIN IMMEDIATE")));
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            Clicca(Archivio3(), "Command5"); // CANCELLA
        }
        QCOMPARE(Testi(), QStringList({QStringLiteral("Eliminare l'estrazione corrente?"),
                                       Errore + QStringLiteral("Il file %1 è in uso da parte di "
                                                               "un altro programma.\n\nDettaglio: "
                                                               "database is locked")
                                                    .arg(Archivio())}));
        QCOMPARE(MsgBox::Mostrati()[1].titolo, QStringLiteral("Brennar"));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 2);
        QCOMPARE(Posizione(), QStringLiteral("N°  2 su  2"));
        QCOMPARE(Trova<QLineEdit>(Archivio3(), "Text1_0")->text(), casella);
        QCOMPARE(Archivio3()->CasellaDataEstrazione()->Testo(), data);

        MsgBox::AzzeraTest();
        Clicca(Archivio3(), "Command5");
        QCOMPARE(Testi(), QStringList(QStringLiteral("Eliminare l'estrazione corrente?")));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 1);
        QCOMPARE(Posizione(), QStringLiteral("N°  1 su  1"));
    }

    // The archive file deleted, or replaced by another archive, while the program runs: a
    // store is refused rather than written where nobody will find it. The next start
    // creates the archive again, or opens the new one as it is.
    void archivioRimossoOSostituito_data() {
        QTest::addColumn<bool>("sostituito");
        QTest::newRow("cancellato") << false;
        QTest::newRow("sostituito da un altro archivio") << true;
    }
    void archivioRimossoOSostituito() {
        QFETCH(bool, sostituito);
        const QString altro = cartella->filePath(QStringLiteral("scambiato.db"));
        const QString vecchio = cartella->filePath(QStringLiteral("vecchio.db"));
        CreaArchivio(altro, 1);
        CreaArchivio(Archivio(), 2);
        Avvia();
        ScriviNuova();
        Memorizza(); // stored, for now in the write-ahead log only
        QCOMPARE(Posizione(), QStringLiteral("N°  3 su  3"));
        if (sostituito) {
            QVERIFY(QFile::rename(Archivio(), vecchio));
            QVERIFY(QFile::rename(altro, Archivio()));
        } else {
            QVERIFY(QFile::remove(Archivio()));
        }
        Archivio3()->CasellaDataEstrazione()->ImpostaTesto(QStringLiteral("22/08/26"));
        Memorizza();
        QCOMPARE(Testi(),
                 QStringList(Errore + QStringLiteral("Il file %1 è stato cancellato o sostituito "
                                                     "mentre il programma lo teneva aperto: non "
                                                     "vi è stato scritto nulla. Riavviare il "
                                                     "programma.")
                                          .arg(Archivio())));
        QCOMPARE(Posizione(), QStringLiteral("N°  3 su  3"));

        Riavvia();
        QCOMPARE(Testi(), QStringList());
        QVERIFY(ArchivioDb::Aperto());
        if (!sostituito) {
            QCOMPARE(ArchivioDb::NumeroEstrazioni(), 0);
            return;
        }
        // The new archive as it came; the renamed one with the draw stored before.
        Estrazione unica = Esempio(1);
        unica.id = 1;
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 1);
        QVERIFY(*ArchivioDb::UltimaEstrazione() == unica);
        AzzeraProgramma();
        QString errore;
        QVERIFY2(ArchivioDb::Apri(vecchio, &errore), qPrintable(errore));
        QCOMPARE(ArchivioDb::NumeroEstrazioni(), 3);
        QCOMPARE(ArchivioDb::UltimaEstrazione()->data, 2026y / 8 / 21);
    }
};

BRENNAR_TEST(TestArchivioGuasti);
#include "TestArchivioGuasti.moc"
