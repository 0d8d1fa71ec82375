/*
 * Tests the update check in two layers: first the pure helpers that read the descriptor, base
 * names, addresses, versions and manifests and that verify Ed25519 signatures, then whole runs of
 * ControlloVersione. In most runs the download callback reads from server_, an in-memory map keyed
 * by address, and the launch and end callbacks only record what they were asked to do. init points
 * the program and installed folders at a fresh temporary folder and writes the publisher's public
 * key. A test then writes update.txt, publishes a signed release, queues MsgBox answers and runs
 * the check, and afterwards inspects the requests, the pieces left in the program folder, the
 * dialogs shown and the outcome. A few tests download over HTTP from a loopback server instead,
 * and one replaces getaddrinfo in this executable so that a name lookup hangs on demand.
 */
#include "support/AmbienteFinestre.h"
#include "support/Controlli.h"
#include "support/FileNonRegolari.h"
#include "support/RegistroTest.h"
#include "support/ServerHttpProva.h"

#include "app/ControlloVersioneRegole.h"
#include "app/qt/ControlloVersione.h"
#include "app/qt/Form1.h"
#include "app/qt/frmSplash.h"
#include "archive/qt/ArchivioDb.h"
#include "platform/CartellaProgramma.h"
#include "platform/FirmaDigitale.h"
#include "platform/MsgBox.h"
#include "workspace/qt/Finestre.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {
// Name lookups that hang, as they do when the name server does not answer: while a
// RisoluzioneSospesa lives, getaddrinfo (libcurl's resolver thread calls it) waits until it
// goes, or until its limit has passed, and then fails.
struct StatoRisoluzione {
    // Guards every field below: the test thread and libcurl's resolver thread both read and write
    // them.
    std::mutex mutex;
    // Notified by ~RisoluzioneSospesa so that waiting lookups return at once instead of at the end
    // of their limit.
    std::condition_variable fine;
    bool sospesa = false;
    int avviate = 0; // lookups that have begun to wait
    // The longest a single lookup waits while suspended; for example, 10 s in
    // interruzioneDuranteLaRisoluzione.
    std::chrono::milliseconds limite{0};
};
// A function-local static, so the state exists on the first call from any thread, including the
// resolver's, and its construction is thread-safe.
StatoRisoluzione &Risoluzione() {
    static StatoRisoluzione s;
    return s;
}

// RAII switch: lookups hang from construction until destruction. Only one should live at a time,
// because every instance writes the same shared state.
class RisoluzioneSospesa {
  public:
    explicit RisoluzioneSospesa(std::chrono::milliseconds limite) {
        std::lock_guard<std::mutex> l(Risoluzione().mutex);
        Risoluzione().sospesa = true;
        // Resets the count so that Avviate reports only the lookups started under this instance.
        Risoluzione().avviate = 0;
        Risoluzione().limite = limite;
    }
    ~RisoluzioneSospesa() {
        {
            std::lock_guard<std::mutex> l(Risoluzione().mutex);
            // The flag is cleared under the lock, so a waiter cannot miss the change between
            // testing its predicate and blocking.
            Risoluzione().sospesa = false;
        }
        // Notifies after the lock is released, so a woken waiter does not block again straight
        // away on the mutex.
        Risoluzione().fine.notify_all();
    }
    RisoluzioneSospesa(const RisoluzioneSospesa &) = delete;
    RisoluzioneSospesa &operator=(const RisoluzioneSospesa &) = delete;

    // Lets a test wait until a lookup is really stuck before it interrupts the check.
    static int Avviate() {
        std::lock_guard<std::mutex> l(Risoluzione().mutex);
        return Risoluzione().avviate;
    }
};

// In place of getaddrinfo: false when the lookup is to go on as usual.
bool RisoluzioneAttesa() {
    StatoRisoluzione &r = Risoluzione();
    std::unique_lock<std::mutex> l(r.mutex);
    // Not suspended: getaddrinfo falls through to the C library's lookup.
    if (!r.sospesa) return false;
    ++r.avviate;
    // The predicate guards against spurious wakeups. With a 10 s limit and the RisoluzioneSospesa
    // ending after 2 s, this returns after about 2 s.
    r.fine.wait_for(l, r.limite, [&r] { return !r.sospesa; });
    // True both on release and on timeout, so the lookup fails either way.
    return true;
}

// A throwaway Ed25519 key made for one test run.
class ChiaveDiProva {
  public:
    // Each instance makes a fresh key, so two ChiaveDiProva objects never sign alike; the tests
    // use that to stand for a wrong publisher key.
    ChiaveDiProva() : chiave_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~ChiaveDiProva() { EVP_PKEY_free(chiave_); }
    ChiaveDiProva(const ChiaveDiProva &) = delete;
    ChiaveDiProva &operator=(const ChiaveDiProva &) = delete;

    // Returns the raw 64-byte Ed25519 signature of dati, or an empty array if OpenSSL refuses.
    QByteArray Firma(const QByteArray &dati) const {
        QByteArray firma(64, '\0');
        // An in/out size: the buffer's capacity on entry, the bytes written on return. Ed25519
        // always needs exactly 64.
        std::size_t lunghezza = 64;
        EVP_MD_CTX *c = EVP_MD_CTX_new();
        // Ed25519 hashes internally, so the digest is null and the one-shot EVP_DigestSign is used
        // instead of separate update calls.
        const bool ok =
            EVP_DigestSignInit(c, nullptr, nullptr, nullptr, chiave_) == 1 &&
            EVP_DigestSign(c, reinterpret_cast<unsigned char *>(firma.data()), &lunghezza,
                           reinterpret_cast<const unsigned char *>(dati.constData()),
                           static_cast<std::size_t>(dati.size())) == 1;
        EVP_MD_CTX_free(c);
        return ok ? firma : QByteArray();
    }
    QByteArray Pubblica() const { return Pem(false); }
    QByteArray Privata() const { return Pem(true); }

  private:
    // Serialises the key as PEM into a memory BIO: the private key unencrypted (null cipher), or
    // the SubjectPublicKeyInfo public key.
    QByteArray Pem(bool privata) const {
        BIO *b = BIO_new(BIO_s_mem());
        if (privata)
            PEM_write_bio_PrivateKey(b, chiave_, nullptr, nullptr, 0, nullptr, nullptr);
        else
            PEM_write_bio_PUBKEY(b, chiave_);
        char *p = nullptr;
        // p points into the BIO's own buffer, so the bytes are copied into a QByteArray before
        // BIO_free releases them.
        const long n = BIO_get_mem_data(b, &p);
        QByteArray pem(p, static_cast<qsizetype>(n));
        BIO_free(b);
        return pem;
    }
    EVP_PKEY *chiave_;
};

// Builds the two-line manifest the check expects. For version "2.0.36" the result is
// "versione=2.0.36\nsha256=" plus the 64 lowercase hex digits of the program's SHA-256, then "\n".
QByteArray Manifesto(const QByteArray &programma, const QByteArray &versione) {
    return "versione=" + versione +
           "\nsha256=" + QCryptographicHash::hash(programma, QCryptographicHash::Sha256).toHex() +
           "\n";
}

const QString Indirizzo = QStringLiteral("https://aggiornamenti.example/brennar");

bool Scrivi(const QString &percorso, const QByteArray &dati) {
    QFile f(percorso);
    // Truncate, so shorter data fully replaces an earlier file. The result is true only if every
    // byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}
QByteArray Leggi(const QString &percorso) {
    QFile f(percorso);
    // Returns an empty array when the file cannot be opened, so the result cannot tell a missing
    // file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Each test slot runs between init and cleanup, on fresh folders and with an empty server and
// empty records.
class TestControlloVersione : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> cartella_;
    // programma_ is the program folder, where the downloaded pieces land; installati_ is the
    // installed folder, which holds update.txt and the updater.
    QString programma_, installati_;
    ChiaveDiProva chiave_;
    // What the "server" holds, by address.
    QHash<QString, QByteArray> server_;
    // Every address the download callback was asked for, in order, including addresses the server
    // does not hold.
    QStringList richieste_;
    // The paths the launch callback received; no process is really started.
    QStringList avviati_;
    // How many times the end callback was called.
    int terminazioni_ = 0;

    // A check wired to the in-memory server and recording launches and ends.
    std::unique_ptr<ControlloVersione> NuovoControllo() {
        // 2.0.35 is the running version that every offer below is measured against.
        auto c = std::make_unique<ControlloVersione>();
        c->versionePropria = QStringLiteral("2.0.35");
        c->scarica = [this](const QString &indirizzo, const QString &percorso) {
            richieste_ << indirizzo;
            // An address missing from server_ behaves as a failed download and writes nothing.
            if (!server_.contains(indirizzo)) return false;
            return Scrivi(percorso, server_.value(indirizzo));
        };
        // Reports success, so the check goes on to end the program after launching.
        c->avvia = [this](const QString &p) {
            avviati_ << p;
            return true;
        };
        c->termina = [this] { ++terminazioni_; };
        return c;
    }

    // Publishes a signed release; `firmaFile` and `firmaManifesto` may be spoilt by the caller.
    void Pubblica(const QByteArray &programma, const QByteArray &versione) {
        // Overwrites all four entries, so a later call replaces a whole earlier release. Tests
        // then overwrite or remove one entry to spoil a single piece.
        const QByteArray m = Manifesto(programma, versione);
        server_[Indirizzo] = programma;
        server_[Indirizzo + ".sig"] = chiave_.Firma(programma);
        server_[Indirizzo + ".manifesto"] = m;
        server_[Indirizzo + ".manifesto.sig"] = chiave_.Firma(m);
    }

    void Descrittore(const QByteArray &testo) {
        QVERIFY(Scrivi(QDir(installati_).filePath("update.txt"), testo));
    }

    QStringList FileProgramma() const {
        // Includes hidden files, so a leftover dot-named temporary piece would show up. The list
        // is sorted by name, so it can be compared with ordered lists.
        return QDir(programma_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Runs a check to its end: the download and the verification go on a thread of their
    // own, the question on the event loop.
    static void Esegui(ControlloVersione &c) {
        // Returns at once; the work runs on the check's thread.
        c.ControllaAggiornamento();
        // QTRY_ keeps the event loop turning while it polls, which lets the question queued for
        // the main thread appear and be answered. The check has 20 s to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!c.InCorso(), 20000);
    }

  private Q_SLOTS:
    void init() {
        // A fresh temporary folder per test, so pieces and update.txt never carry over from one
        // test to the next.
        cartella_ = std::make_unique<QTemporaryDir>();
        QVERIFY(cartella_->isValid());
        programma_ = cartella_->filePath("programma");
        installati_ = cartella_->filePath("installati");
        QVERIFY(QDir().mkpath(programma_));
        QVERIFY(QDir().mkpath(installati_));
        CartellaProgramma::ImpostaPerTest(programma_);
        CartellaProgramma::ImpostaInstallatiPerTest(installati_);
        // Writes the public half of this run's key where FirmaDigitale looks for the publisher
        // key, so releases signed with chiave_ verify.
        QVERIFY(Scrivi(FirmaDigitale::FileChiaveEditore(), chiave_.Pubblica()));
        AzzeraProgramma();
        server_.clear();
        richieste_.clear();
        avviati_.clear();
        terminazioni_ = 0;
    }
    void cleanup() {
        AzzeraProgramma();
        // Empty paths undo the test overrides before the temporary folder they point into is
        // deleted.
        CartellaProgramma::ImpostaPerTest(QString());
        CartellaProgramma::ImpostaInstallatiPerTest(QString());
        cartella_.reset();
    }

    void descrittore_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("nome");
        // An empty descriptor still parses, with empty address and name; the check itself then
        // decides there is nothing to fetch.
        QTest::newRow("vuoto") << QByteArray() << true << ""
                               << "";
        QTest::newRow("una riga") << QByteArray("https://a/b") << true << "https://a/b"
                                  << "";
        // A third line is allowed and ignored, and one line break after it does not count as a
        // fourth line.
        QTest::newRow("tre righe CRLF")
            << QByteArray("https://a/b\r\nbrennar\r\nx\r\n") << true << "https://a/b"
            << "brennar";
        QTest::newRow("LF") << QByteArray("https://a/b\nbrennar\n") << true << "https://a/b"
                            << "brennar";
        // Any fourth line makes the descriptor invalid, whether it has text or is empty and
        // followed by CRLF.
        QTest::newRow("quarta riga") << QByteArray("u\r\nn\r\nx\r\ny") << false << ""
                                     << "";
        QTest::newRow("quarta riga vuota") << QByteArray("u\r\nn\r\nx\r\n\r\n") << false << ""
                                           << "";
    }
    void descrittore() {
        QFETCH(QByteArray, testo);
        QFETCH(bool, valido);
        // Takes the raw bytes as a std::string and returns an empty optional when the descriptor
        // is invalid.
        const auto d = LeggiDescrittore(testo.toStdString());
        QCOMPARE(d.has_value(), valido);
        if (!d) return;
        QFETCH(QString, indirizzo);
        QFETCH(QString, nome);
        QCOMPARE(QString::fromStdString(d->indirizzo), indirizzo);
        QCOMPARE(QString::fromStdString(d->nomeBase), nome);
    }

    void nomiEIndirizzi() {
        // Accepted: empty, mixed case, digits, '-', '_' and a single '.'. Refused: path separators
        // of either kind, "..", even inside a name, spaces and non-ASCII bytes.
        for (const char *n : {"brennar", "Brennar-2.0_nuovo", "", "a.b"})
            QVERIFY2(NomeBaseValido(n), n);
        for (const char *n :
             {"../x", "a/b", "/etc/passwd", "..", "a..b", "a\\b", "a b", "n\xC3\xA8"})
            QVERIFY2(!NomeBaseValido(n), n);
        // The scheme is matched without regard to case, and a query is allowed.
        for (const char *i : {"https://a.example/b", "HTTPS://a.example/b?x=1"})
            QVERIFY2(IndirizzoValido(i), i);
        // Refused: any scheme other than https, a missing host, a space and a control byte.
        for (const char *i : {"http://a.example/b", "ftp://a/b", "https://", "https://a b",
                              "file:///etc/passwd", "https://a/\x7f"})
            QVERIFY2(!IndirizzoValido(i), i);
    }

    void versioni_data() {
        QTest::addColumn<QString>("versione");
        QTest::addColumn<bool>("piuAlta");
        // Parts compare as numbers, not text: 10.0.0 is above 2.0.35, and 2.0.9 is below it even
        // though "9" sorts after "3".
        QTest::newRow("2.0.36") << "2.0.36" << true;
        QTest::newRow("2.1.0") << "2.1.0" << true;
        QTest::newRow("10.0.0") << "10.0.0" << true;
        QTest::newRow("2.0.35") << "2.0.35" << false;
        QTest::newRow("2.0.9") << "2.0.9" << false;
        QTest::newRow("1.9.99") << "1.9.99" << false;
        // A version needs exactly three non-empty numeric parts; anything else is never higher.
        QTest::newRow("vuota") << "" << false;
        QTest::newRow("due parti") << "3.0" << false;
        QTest::newRow("quattro parti") << "2.0.36.1" << false;
        QTest::newRow("lettere") << "2.0.3x" << false;
        // A part of 32768 is refused, so a version built from it is never higher, however large it
        // is.
        QTest::newRow("oltre 16 bit") << "2.0.32768" << false;
        QTest::newRow("parte vuota") << "2..36" << false;
    }
    void versioni() {
        QFETCH(QString, versione);
        QFETCH(bool, piuAlta);
        QCOMPARE(VersionePiuAlta(versione.toStdString(), "2.0.35"), piuAlta);
    }

    void manifesto() {
        const std::string h(64, 'a');
        // CRLF line ends are accepted, and the uppercase hash is stored in lowercase, as the
        // comparison with h on the next lines shows.
        const auto m = LeggiManifesto("versione=2.0.36\r\nsha256=" + std::string(64, 'A') + "\r\n");
        QVERIFY(m);
        QCOMPARE(m->versione, std::string("2.0.36"));
        QCOMPARE(m->sha256, h);
        // Key order is free, and an empty version still parses; whether a version is high enough
        // is decided later, by the check.
        QVERIFY(LeggiManifesto("sha256=" + h + "\nversione=\n"));
        // Refused: a missing sha256 line, a 63-digit hash, a repeated key, an unknown key and a
        // non-hex digit.
        QVERIFY(!LeggiManifesto("versione=2.0.36\n"));
        QVERIFY(!LeggiManifesto("versione=2.0.36\nsha256=" + h.substr(1) + "\n"));
        QVERIFY(!LeggiManifesto("versione=2.0.36\nsha256=" + h + "\nversione=9.9.9\n"));
        QVERIFY(!LeggiManifesto("versione=2.0.36\nsha256=" + h + "\naltro=1\n"));
        QVERIFY(!LeggiManifesto("versione=2.0.36\nsha256=" + std::string(64, 'g') + "\n"));
    }

    void firma() {
        const QByteArray dati("programma nuovo");
        const QByteArray firma = chiave_.Firma(dati);
        QVERIFY(FirmaDigitale::Verifica(dati, firma, chiave_.Pubblica()));
        // One byte added to the data is enough to fail.
        QVERIFY(!FirmaDigitale::Verifica(dati + "!", firma, chiave_.Pubblica()));
        QByteArray guasta = firma;
        // Flips the lowest bit of byte 10 of the signature.
        guasta[10] = static_cast<char>(guasta[10] ^ 1);
        QVERIFY(!FirmaDigitale::Verifica(dati, guasta, chiave_.Pubblica()));
        // A signature one byte short, and then an empty one, are refused before any verification.
        QVERIFY(!FirmaDigitale::Verifica(dati, firma.left(63), chiave_.Pubblica()));
        QVERIFY(!FirmaDigitale::Verifica(dati, QByteArray(), chiave_.Pubblica()));
        ChiaveDiProva altra;
        QVERIFY(!FirmaDigitale::Verifica(dati, firma, altra.Pubblica()));
        QVERIFY(!FirmaDigitale::Verifica(dati, firma, QByteArray()));
        // A PEM header whose body is not valid base64 is refused.
        QVERIFY(!FirmaDigitale::Verifica(dati, firma, "-----BEGIN PUBLIC KEY-----\nxx\n"));
        // A key of another kind is refused even before any signature is looked at.
        EVP_PKEY *rsa = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
        BIO *b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, rsa);
        char *p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        const QByteArray pemRsa(p, static_cast<qsizetype>(n));
        BIO_free(b);
        EVP_PKEY_free(rsa);
        // The RSA PEM has the same header as the Ed25519 one, so the refusal can only come from
        // the key type.
        QVERIFY(pemRsa.startsWith("-----BEGIN PUBLIC KEY-----"));
        QVERIFY(!FirmaDigitale::Verifica(dati, firma, pemRsa));
    }

    // Descriptors that end the check before any download.
    void nienteDaScaricare_data() {
        // Each row's content goes into update.txt, and the release published below would download
        // fine, so empty requests prove the descriptor alone stopped the check.
        QTest::addColumn<QByteArray>("descrittore"); // empty: no update.txt
        QTest::newRow("senza update.txt") << QByteArray();
        QTest::newRow("quattro righe") << (Indirizzo.toUtf8() + "\r\nbrennar\r\n\r\naltro\r\n");
        QTest::newRow("nome con /") << (Indirizzo.toUtf8() + "\r\n../brennar\r\n");
        QTest::newRow("nome con ..") << (Indirizzo.toUtf8() + "\r\nbren..nar\r\n");
        QTest::newRow("nome assoluto") << (Indirizzo.toUtf8() + "\r\n/tmp/brennar\r\n");
        // Opening a pipe to read would wait for a writer for ever.
        QTest::newRow("update.txt come pipe") << QByteArray("pipe");
    }
    void nienteDaScaricare() {
        QFETCH(QByteArray, descrittore);
        if (descrittore == "pipe")
            QVERIFY(::mkfifo(QFile::encodeName(QDir(installati_).filePath("update.txt")), 0600) ==
                    0);
        else if (!descrittore.isEmpty())
            Descrittore(descrittore);
        Pubblica("ELF nuovo", "2.0.36");
        auto c = NuovoControllo();
        Esegui(*c);
        QVERIFY(richieste_.isEmpty());
        QVERIFY(FileProgramma().isEmpty());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        // The check still counts as run even though it stopped before any download.
        QVERIFY(c->Eseguito());
    }

    // A signed release of each version, for a program running 2.0.35.
    void offerta_data() {
        QTest::addColumn<QByteArray>("versione");
        QTest::addColumn<bool>("offerta");
        QTest::newRow("2.0.36") << QByteArray("2.0.36") << true;
        QTest::newRow("2.1.0") << QByteArray("2.1.0") << true;
        QTest::newRow("2.0.35") << QByteArray("2.0.35") << false;
        QTest::newRow("2.0.9") << QByteArray("2.0.9") << false;
        QTest::newRow("1.9.99") << QByteArray("1.9.99") << false;
        // An empty version makes a manifest that parses but offers nothing.
        QTest::newRow("senza versione") << QByteArray() << false;
    }
    void offerta() {
        QFETCH(QByteArray, versione);
        QFETCH(bool, offerta);
        // Line one is the release address, line two the base name of the pieces in the program
        // folder.
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", versione);
        // Answers No so that an offered release ends without launching the updater; a row with no
        // offer leaves the answer unused.
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        auto c = NuovoControllo();
        Esegui(*c);
        // All four pieces are fetched, in this order, whether or not the version turns out to be
        // offered.
        QCOMPARE(richieste_, QStringList({Indirizzo, Indirizzo + ".sig", Indirizzo + ".manifesto",
                                          Indirizzo + ".manifesto.sig"}));
        // The verified release stays in the folder for the updater, offered or not.
        QCOMPARE(Leggi(ControlloVersione::FileScaricato("brennar")), QByteArray("ELF nuovo"));
        // Each piece is saved as the base name plus ".upd" and its suffix; the list is in
        // FileProgramma's name order.
        QCOMPARE(FileProgramma(), QStringList({"brennar.upd", "brennar.upd.manifesto",
                                               "brennar.upd.manifesto.sig", "brennar.upd.sig"}));
        QCOMPARE(MsgBox::Mostrati().size(), offerta ? 1 : 0);
        if (offerta) {
            const MsgBox::Mostrato m = MsgBox::Mostrati().first();
            // The question names the program and asks to update now; its title, icon and Yes/No
            // buttons are checked too.
            QCOMPARE(m.testo, QStringLiteral("nuova versione disponibile di Brennar\n"
                                             "Aggiornare adesso?"));
            QCOMPARE(m.titolo, MsgBox::TitoloProgramma());
            QCOMPARE(m.icona, MsgBox::Icona::Nessuna);
            QCOMPARE(m.pulsanti, MsgBox::Pulsanti::SiNo);
        }
        QVERIFY(avviati_.isEmpty());
        QCOMPARE(terminazioni_, 0);
    }

    // Releases that fail verification: every piece is deleted and nothing is offered.
    void verificaFallita_data() {
        QTest::addColumn<QString>("guasto");
        QTest::newRow("firma del file") << "firma";
        QTest::newRow("firma del manifesto") << "firmaManifesto";
        QTest::newRow("manifesto di un altro file") << "impronta";
        QTest::newRow("altra chiave") << "chiave";
        QTest::newRow("manca la chiave dell'editore") << "senzaChiave";
        QTest::newRow("manifesto illeggibile") << "manifesto";
    }
    void verificaFallita() {
        QFETCH(QString, guasto);
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", "2.1.0");
        if (guasto == "firma") {
            // A genuine signature, but over other bytes.
            server_[Indirizzo + ".sig"] = chiave_.Firma("ELF altro");
        } else if (guasto == "firmaManifesto") {
            // A genuine signature over a manifest other than the one served.
            server_[Indirizzo + ".manifesto.sig"] = chiave_.Firma("versione=2.1.0\n");
        } else if (guasto == "impronta") {
            // Both signatures are genuine, but the manifest speaks of another file.
            const QByteArray m = Manifesto("ELF altro", "2.1.0");
            server_[Indirizzo + ".manifesto"] = m;
            server_[Indirizzo + ".manifesto.sig"] = chiave_.Firma(m);
        } else if (guasto == "chiave") {
            ChiaveDiProva altra;
            // Replaces the publisher key with an unrelated one, so every genuine signature fails.
            QVERIFY(Scrivi(FirmaDigitale::FileChiaveEditore(), altra.Pubblica()));
        } else if (guasto == "senzaChiave") {
            QVERIFY(QFile::remove(FirmaDigitale::FileChiaveEditore()));
        } else if (guasto == "manifesto") {
            // A manifest with no sha256 line, correctly signed, still fails because it cannot be
            // read.
            const QByteArray m = "versione=2.1.0\n";
            server_[Indirizzo + ".manifesto"] = m;
            server_[Indirizzo + ".manifesto.sig"] = chiave_.Firma(m);
        }
        auto c = NuovoControllo();
        Esegui(*c);
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::VerificaFallita);
        // Nothing of a failed release stays in the program folder, and no dialog is shown.
        QVERIFY(FileProgramma().isEmpty());
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(avviati_.isEmpty());
    }

    // A failed download leaves the copy of an earlier run as it was, and that copy goes on.
    void copiaPrecedente() {
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        // The first run verifies and keeps the 2.0.36 copy; answering No leaves it in place.
        Pubblica("ELF vecchio", "2.0.36");
        auto primo = NuovoControllo();
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        Esegui(*primo);
        QCOMPARE(MsgBox::Mostrati().size(), 1);

        // Next run: the new file arrives but its signature does not.
        Pubblica("ELF nuovo", "2.1.0");
        // The new release now lacks the manifest's signature, so it cannot be verified.
        server_.remove(Indirizzo + ".manifesto.sig");
        MsgBox::AzzeraTest();
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        auto secondo = NuovoControllo();
        Esegui(*secondo);
        // The earlier copy is untouched by the failed download and is offered again: 2.0.36 is
        // still above 2.0.35.
        QCOMPARE(Leggi(ControlloVersione::FileScaricato("brennar")), QByteArray("ELF vecchio"));
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QCOMPARE(secondo->UltimoEsito(), ControlloVersione::Esito::Rifiutato);
        // No ".part" piece is left behind by the failed download.
        QVERIFY(!FileProgramma().join(' ').contains(".part"));

        // Nothing at all in the folder and nothing downloadable: the check just ends.
        for (const QString &f : FileProgramma())
            QFile::remove(QDir(programma_).filePath(f));
        server_.clear();
        auto terzo = NuovoControllo();
        Esegui(*terzo);
        // With no kept copy and nothing downloadable, the outcome is NessunFile.
        QCOMPARE(terzo->UltimoEsito(), ControlloVersione::Esito::NessunFile);
        QVERIFY(FileProgramma().isEmpty());
    }

    // A piece's name in the folder is a link to a pipe: no piece is put in place (all or
    // none), the pipe stays a pipe and no temporary piece is left.
    void pezzoNonRegolare() {
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", "2.1.0");
        const QString tubo = cartella_->filePath("tubo");
        QVERIFY(FileNonRegolari::Crea("pipe", tubo));
        // The signature's place in the program folder is a symbolic link to a FIFO outside it.
        QVERIFY(QFile::link(tubo, ControlloVersione::FileFirma("brennar")));
        auto c = NuovoControllo();
        Esegui(*c);
        // All four pieces still download; the refusal comes when they are put in place.
        QCOMPARE(richieste_.size(), 4);
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::NessunFile);
        // The FIFO was neither opened nor replaced.
        QCOMPARE(FileNonRegolari::Tipo(tubo), mode_t(S_IFIFO));
        // Only the pre-existing link is present: none of the four pieces was put in place, and no
        // temporary piece is left.
        QCOMPARE(
            QDir(programma_)
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"brennar.upd.sig"});
        QCOMPARE(FileNonRegolari::Tipo(ControlloVersione::FileFirma("brennar")), mode_t(S_IFLNK));
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // An address that is not https is not fetched; a copy already there is still checked.
    void soloHttps() {
        // No release is published here, but the empty request list below proves that the http
        // address was refused before any fetch.
        Descrittore("http://aggiornamenti.example/brennar\r\nbrennar\r\n");
        auto c = NuovoControllo();
        Esegui(*c);
        QVERIFY(richieste_.isEmpty());
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::NessunFile);
    }

    void rispostaNo() {
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", "2.0.36");
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        auto c = NuovoControllo();
        Esegui(*c);
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Rifiutato);
        const int richieste = richieste_.size();
        // A second run on the same object sends no requests and asks nothing more: each
        // ControlloVersione checks only once.
        Esegui(*c);
        QCOMPARE(richieste_.size(), richieste);
        QCOMPARE(MsgBox::Mostrati().size(), 1);
        QVERIFY(avviati_.isEmpty());
        QCOMPARE(terminazioni_, 0);
    }

    void rispostaSi() {
        QString errore;
        // The archive is opened so that the test can show Yes closes it before the program ends.
        QVERIFY2(ArchivioDb::Apri(ArchivioDb::NomeFile(), &errore), qPrintable(errore));
        Area().bSistemaSalvato = true; // nothing to save: no question
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", "2.1.0");
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        auto c = NuovoControllo();
        Esegui(*c);
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Accettato);
        // The updater beside the program, never one from the writable program folder.
        QCOMPARE(avviati_, QStringList({QDir(installati_).filePath("update")}));
        QCOMPARE(terminazioni_, 1);
        QVERIFY(!ArchivioDb::Aperto());
    }

    // Yes while the system is unsaved: the exit's save question comes first (again after a
    // failed save), then the updater starts and the program ends. No, as at exit, gives the
    // system up.
    void rispostaSiConSistemaNonSalvato_data() {
        QTest::addColumn<bool>("salva");
        QTest::newRow("salvato dopo un errore") << true;
        QTest::newRow("No") << false;
    }
    void rispostaSiConSistemaNonSalvato() {
        QFETCH(bool, salva);
        // A zero splash duration lets the main window come up straight away.
        frmSplash::ImpostaDurataPerTest(0);
        Form1 *f = Finestre::Prendi<Form1>();
        // Stops Timer6 so that the program's own check does not run beside this one.
        f->Timer6()->stop();
        // Clears the messages the program's start produced.
        MsgBox::AzzeraTest(); // what the start said
        Area().bSistemaSalvato = false;
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", "2.1.0");
        const QString sistema = cartella_->filePath("sistema.brn");
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si); // the new version
        // Answers are used in order. Yes to the update, then Yes to save into a folder that does
        // not exist, which fails; Ok to the error; Yes again, with a path that works.
        if (salva) {
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            CommonDialog::AccodaPercorso(cartella_->filePath("manca/sistema.brn"));
            MsgBox::AccodaRisposta(MsgBox::Risposta::Ok); // the save's error
            MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
            CommonDialog::AccodaPercorso(sistema);
        } else {
            MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        }
        auto c = NuovoControllo();
        // With a parent window set, the exit's save question comes before the updater starts.
        c->genitore = f;
        bool salvatoAllAvvio = false;
        // Records, at the moment of launch, whether the system had already been saved to disk.
        c->avvia = [&](const QString &p) {
            avviati_ << p;
            salvatoAllAvvio = QFile::exists(sistema) && Area().bSistemaSalvato;
            return true;
        };
        Esegui(*c);

        QStringList testi;
        for (const MsgBox::Mostrato &m : MsgBox::Mostrati())
            testi << m.testo.left(35);
        QStringList attesi{"nuova versione disponibile di Brenn", "Vuoi salvare il sistema ?"};
        if (salva)
            attesi << "Si è verificato l'errore seguente: "
                   << "Vuoi salvare il sistema ?";
        QCOMPARE(testi, attesi);
        QCOMPARE(salvatoAllAvvio, salva);
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Accettato);
        QCOMPARE(avviati_.size(), 1);
        QCOMPARE(terminazioni_, 1);
    }

    // The real download, against a loopback server: a whole release arrives and is offered; a
    // release with a piece missing leaves nothing in the folder.
    void scaricamentoHttp() {
        ServerHttpProva server;
        Pubblica("ELF nuovo", "2.0.36");
        // Serves each entry under its path after the last '/', so Indirizzo + ".sig" becomes
        // "/brennar.sig", with status 200 and the entry's bytes.
        for (auto i = server_.cbegin(); i != server_.cend(); ++i)
            server.Imposta(i.key().mid(Indirizzo.lastIndexOf('/')).toStdString(),
                           {200, i.value().toStdString(), {}, 0, false});
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Http::Opzioni opzioni = ControlloVersione::OpzioniScaricamento();
        // Lets the real downloader fetch plain http from the loopback address.
        opzioni.consentiHttpLoopback = true;
        const QString base = QString::fromStdString(server.Base());
        auto scaricatore = [&](const QString &indirizzo, const QString &percorso) {
            QString locale = indirizzo;
            return ControlloVersione::ScaricaConHttp(
                locale.replace(Indirizzo.left(Indirizzo.lastIndexOf('/')), base), percorso,
                opzioni);
        };
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        auto c = NuovoControllo();
        c->scarica = scaricatore;
        Esegui(*c);
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Rifiutato);
        QCOMPARE(Leggi(ControlloVersione::FileScaricato("brennar")), QByteArray("ELF nuovo"));
        // Exactly four requests reached the server.
        QCOMPARE(server.Richieste().size(), std::size_t(4));

        for (const QString &f : FileProgramma())
            QFile::remove(QDir(programma_).filePath(f));
        // A 404 for the manifest: the three pieces that did arrive are not kept.
        server.Imposta("/brennar.manifesto", {404, "non trovato", {}, 0, false});
        auto d = NuovoControllo();
        d->scarica = scaricatore;
        Esegui(*d);
        QCOMPARE(d->UltimoEsito(), ControlloVersione::Esito::NessunFile);
        QVERIFY(FileProgramma().isEmpty());
    }

    // The check never holds the main window: against a server that accepts and never
    // answers, the board takes a click while the download waits; the download then ends by
    // its time-out, and the check with it, silently.
    void finestraVivaDuranteLoScaricamento() {
        frmSplash::ImpostaDurataPerTest(0);
        Form1 *f = Finestre::Prendi<Form1>();
        ServerHttpProva server;
        server.Imposta("/brennar", {200, "mai", {}, 60000, false});
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Http::Opzioni opzioni = ControlloVersione::OpzioniScaricamento();
        opzioni.consentiHttpLoopback = true;
        // A short total limit, so the waiting download ends within the QTRY below.
        opzioni.timeoutTotaleMs = 1500;
        const QString base = QString::fromStdString(server.Base());
        // The program's own instance, the one Timer6 starts.
        ControlloVersione &programma = ControlloVersione::DelProgramma();
        // Whatever happens, the download ends before what it uses goes.
        const auto fine = qScopeGuard([&programma] { programma.Interrompi(); });
        programma.scarica = [&](const QString &indirizzo, const QString &percorso) {
            QString locale = indirizzo;
            return ControlloVersione::ScaricaConHttp(
                locale.replace(Indirizzo.left(Indirizzo.lastIndexOf('/')), base), percorso,
                opzioni);
        };
        programma.RiarmaPerTest();
        // With an interval of zero, Timer6 fires on the next turn of the event loop.
        f->Timer6()->start(0);
        // Waits until the download has really reached the server.
        QTRY_COMPARE(server.Richieste().size(), std::size_t(1));
        QVERIFY(programma.InCorso());
        // The click is handled while the check still runs, so the main thread is not held by it.
        QTest::mouseClick(Trova<QPushButton>(f, "Command1_44"), Qt::LeftButton);
        QCOMPARE(f->Label2(), 1);
        QVERIFY(programma.InCorso());
        QTRY_VERIFY_WITH_TIMEOUT(!programma.InCorso(), 10000);
        QCOMPARE(programma.UltimoEsito(), ControlloVersione::Esito::NessunFile);
        QVERIFY(MsgBox::Mostrati().isEmpty());
        // The timed-out download leaves no kept copy.
        QVERIFY(!QFileInfo::exists(ControlloVersione::FileScaricato("brennar")));
    }

    // An interrupted check (the program ending) waits for its thread, and its result is
    // dropped: nothing is asked afterwards.
    void interruzione() {
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        Pubblica("ELF nuovo", "2.0.36");
        auto c = NuovoControllo();
        std::atomic<bool> iniziato{false};
        // The original in-memory downloader, wrapped below.
        const ControlloVersione::Scaricatore scarica = c->scarica;
        c->scarica = [&iniziato, scarica](const QString &indirizzo, const QString &percorso) {
            iniziato = true;
            // Each piece now takes at least 100 ms, so the interruption lands while the thread is
            // inside a download.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return scarica(indirizzo, percorso);
        };
        c->ControllaAggiornamento();
        QTRY_VERIFY(iniziato.load());
        // Waits for the thread to finish, so the check is no longer running when this returns.
        c->Interrompi();
        QVERIFY(!c->InCorso());
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Interrotto);
        // Delivers any result the thread had already posted; the outcome stays Interrotto and no
        // question is asked.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Interrotto);
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // The program ends during the check while the release's host name does not resolve (the
    // name server does not answer): the check is interrupted within about a second, not when
    // the lookup gives up.
    void interruzioneDuranteLaRisoluzione() {
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        // A proxy given by number would be reached without a lookup.
        const QByteArrayList proxy = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};
        QList<QByteArray> valori;
        for (const QByteArray &v : proxy) {
            valori << qgetenv(v.constData());
            qunsetenv(v.constData());
        }
        const auto ripristina = qScopeGuard([&] {
            for (int i = 0; i < proxy.size(); ++i)
                if (!valori[i].isNull()) qputenv(proxy[i].constData(), valori[i]);
        });
        // Lookups hang for up to 10 s, far longer than the 3 s the interruption is allowed.
        RisoluzioneSospesa sospesa(std::chrono::seconds(10));
        // Default callbacks, so the real downloader and its lookup run. This object is destroyed
        // before the RisoluzioneSospesa declared above it.
        ControlloVersione c; // the real download
        c.termina = [this] { ++terminazioni_; };
        c.ControllaAggiornamento();
        // Waits until the resolver is actually stuck inside getaddrinfo.
        QTRY_VERIFY(RisoluzioneSospesa::Avviate() > 0);
        QElapsedTimer orologio;
        orologio.start();
        c.Interrompi();
        // Interrompi must return well before the 10 s lookup limit.
        QVERIFY2(orologio.elapsed() < 3000, qPrintable(QString::number(orologio.elapsed())));
        QCOMPARE(c.UltimoEsito(), ControlloVersione::Esito::Interrotto);
        QVERIFY(MsgBox::Mostrati().isEmpty());
    }

    // An exception on the check's thread (no memory for a large release) ends the check like
    // any other failure, silently, and the program goes on.
    void eccezioneNelFilo() {
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        auto c = NuovoControllo();
        // The exception is thrown on the check's thread, inside the download.
        c->scarica = [](const QString &, const QString &) -> bool { throw std::bad_alloc(); };
        Esegui(*c);
        // It ends as Errore, with no dialog and no pieces.
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Errore);
        QVERIFY(MsgBox::Mostrati().isEmpty());
        QVERIFY(FileProgramma().isEmpty());
    }

    // The main window's Timer6 runs the program's own check; on Yes the updater starts, the
    // archive is closed and the program ends.
    void dalTimer6() {
        frmSplash::ImpostaDurataPerTest(0);
        Form1 *f = Finestre::Prendi<Form1>();
        // The program's start opened the archive; Yes must close it.
        QVERIFY(ArchivioDb::Aperto());
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        // 99.0.0 is above any running version, so the release is always offered.
        Pubblica("ELF nuovo", "99.0.0");
        ControlloVersione &programma = ControlloVersione::DelProgramma();
        const auto prova = NuovoControllo();
        // Copies the in-memory callbacks into the program's own check. They capture only this, so
        // they stay valid after prova goes.
        programma.scarica = prova->scarica;
        programma.avvia = prova->avvia;
        programma.termina = prova->termina;
        programma.RiarmaPerTest();
        MsgBox::AccodaRisposta(MsgBox::Risposta::Si);
        f->Timer6()->start(0);
        // The end callback running shows that the updater was accepted and the program told to
        // end.
        QTRY_COMPARE(terminazioni_, 1);
        QCOMPARE(programma.UltimoEsito(), ControlloVersione::Esito::Accettato);
        // The Timer6 path sets the main window as the check's parent.
        QCOMPARE(programma.genitore, f);
        QCOMPARE(avviati_.size(), 1);
        QVERIFY(!ArchivioDb::Aperto());
        // Timer6 does not fire again after its check.
        QVERIFY(!f->Timer6()->isActive());
    }

    // The release script and the check agree: what the script signs is offered.
    void scriptDiFirma() {
        // The signing script is found relative to the fixtures folder.
        const QString script =
            QDir::cleanPath(QStringLiteral(BRENNAR_FIXTURES "/../../scripts/firma-rilascio"));
        if (QStandardPaths::findExecutable("openssl").isEmpty())
            QSKIP("the openssl command is not installed");
        const QString privata = cartella_->filePath("editore-privata.pem");
        const QString rilascio = cartella_->filePath("brennar-2.0.40");
        QVERIFY(Scrivi(privata, chiave_.Privata()));
        QVERIFY(Scrivi(rilascio, "ELF firmato dallo script"));
        QProcess p;
        // Arguments: the private key, the release file and its version. The script writes the
        // three sidecars beside the file.
        p.start(script, {privata, rilascio, "2.0.40"});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        for (const QString &suffisso :
             {QString(), QStringLiteral(".sig"), QStringLiteral(".manifesto"),
              QStringLiteral(".manifesto.sig")})
            server_[Indirizzo + suffisso] = Leggi(rilascio + suffisso);
        Descrittore(Indirizzo.toUtf8() + "\r\nbrennar\r\n");
        MsgBox::AccodaRisposta(MsgBox::Risposta::No);
        auto c = NuovoControllo();
        Esegui(*c);
        // Rifiutato means the release passed verification and was offered, then declined by the
        // queued No.
        QCOMPARE(c->UltimoEsito(), ControlloVersione::Esito::Rifiutato);

        // A version the program could not read is refused by the script itself.
        p.start(script, {privata, rilascio, "2.0.40000"});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(p.exitCode() != 0);
    }
};

// This executable's getaddrinfo, found before the C library's by libcurl: a hanging lookup
// while a RisoluzioneSospesa lives, the C library's otherwise.
extern "C" int getaddrinfo(const char *nodo, const char *servizio, const struct addrinfo *indizi,
                           struct addrinfo **risultato) {
    // While lookups are suspended, return the temporary failure EAI_AGAIN after the wait.
    if (RisoluzioneAttesa()) return EAI_AGAIN;
    using Funzione =
        int (*)(const char *, const char *, const struct addrinfo *, struct addrinfo **);
    // RTLD_NEXT finds the next getaddrinfo in load order, the C library's. The static makes the
    // lookup happen once, with thread-safe initialisation.
    static const auto originale = reinterpret_cast<Funzione>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return originale(nodo, servizio, indizi, risultato);
}

BRENNAR_TEST(TestControlloVersione);
#include "TestControlloVersione.moc"
