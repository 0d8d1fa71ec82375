#pragma once
// Record sets over an SQLite connection (QtSql): the rows of a statement or of a table,
// walked by moves, read by field name, appended to and deleted from.
//
// A record set is a snapshot taken when it is opened: it holds those rows plus the rows
// appended and minus the rows deleted through it. Moves past either end leave no current
// row; reading a field there throws ErroreDatabase. Every failure of an operation throws
// ErroreDatabase with a description fit for the user; moves never throw.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QSqlError;

// Failures where the file or the disk is at fault rather than the data: retrying later, or
// elsewhere, can succeed, and nothing of the data is wrong.
enum class GuastoFile { Nessuno, InUso, NonScrivibile, NonApribile, DiscoPieno, Disco };

class ErroreDatabase : public std::exception {
  public:
    explicit ErroreDatabase(QString descrizione, GuastoFile guasto = GuastoFile::Nessuno)
        : descrizione_(std::move(descrizione)), utf8_(descrizione_.toUtf8()), guasto_(guasto) {}
    const QString &Descrizione() const { return descrizione_; }
    GuastoFile Guasto() const { return guasto_; }
    const char *what() const noexcept override { return utf8_.constData(); }

  private:
    QString descrizione_;
    QByteArray utf8_;
    GuastoFile guasto_;
};

GuastoFile GuastoDiErroreSql(const QSqlError &errore);
// The description of an SQLite failure on the database file `file` for the user: constraint
// failures, and a file in use, not writable or on a full disk, in Italian; for the latter
// SQLite's own text follows after "Dettaglio:".
QString DescriviErroreSql(const QSqlError &errore, const QString &file);
ErroreDatabase ErroreSql(const QSqlError &errore, const QString &file);

// A stored value as an integer: only a value SQLite holds as INTEGER is one (a real, a text
// or a blob is not, whatever it would convert to). Files from outside are read through it, so
// that a value of another type is refused rather than converted.
std::optional<qint64> InteroMemorizzato(const QVariant &v);
// A stored value as a message names it: "vuoto", or its text (at most 40 characters) quoted.
QString TestoValoreMemorizzato(const QVariant &v);

// The file a connection was opened on. In write-ahead mode SQLite goes on writing into a
// database file that was deleted or replaced under it, and what it writes is lost: before a
// write, the path must still name the file opened. A connection never recorded is not checked.
namespace FileConnessione {
// Records the file at the connection's path now (call right after opening it).
void Registra(const QString &connessione);
// Whether the path no longer names the recorded file (deleted, renamed or replaced).
bool Spostato(const QString &connessione);
// Throws ErroreDatabase when Spostato.
void Verifica(const QString &connessione);
void Dimentica(const QString &connessione);
} // namespace FileConnessione

// What the connection's owner declares about its fields beyond what SQLite types say: a
// TEXT field that holds a date (ISO text in the file, QDate to callers), and the range of an
// integer field, checked when a value is assigned. Keyed by connection name.
namespace RegoleCampi {
void DichiaraData(const QString &connessione, const QString &tabella, const QString &campo);
void DichiaraIntervallo(const QString &connessione, const QString &tabella, const QString &campo,
                        qint64 minimo, qint64 massimo);
void Azzera(const QString &connessione);
} // namespace RegoleCampi

class RecordSet {
  public:
    RecordSet() = default;

    // The whole table by name (letter case ignored), in ascending key order, on its first
    // row. The set can append and delete.
    static RecordSet ApriTabella(const QString &connessione, const QString &tabella);
    // The rows of a statement with bound parameters, in the statement's order, on the first
    // row. `tabellaBase` names the table the rows come from: its fields then read and convert
    // as the table's (dates as QDate), and when the statement returns the table's integer
    // key the set can append and delete. Without it the set is read-only.
    static RecordSet ApriSql(const QString &connessione, const QString &sql,
                             const QVariantList &parametri = {},
                             const QString &tabellaBase = QString());

    bool Aperto() const { return aperto_; }
    void Chiudi();

    // No current row because the set stands past its last row (or is empty).
    bool Eof() const;
    // No current row because the set stands before its first row (or is empty).
    bool Bof() const;
    // A row is current and readable.
    bool HaRecordCorrente() const;

    // Moves; each one abandons an append in progress and raises the reposition callback.
    void SpostaPrimo();
    void SpostaUltimo();
    void SpostaSuccessivo();
    void SpostaPrecedente();
    // By n rows from the current one (negative: backwards).
    void Sposta(qint64 n);

    qint64 NumeroRecord() const { return static_cast<qint64>(righe_.size()); }
    // 0-based index of the current row; -1 when no row is current.
    qint64 Posizione() const;

    QStringList Campi() const { return nomi_; }
    // The value of a field of the current row (of the new row while appending): null when
    // the field has no value, a QDate for date fields. Throws without a current row or for
    // an unknown field.
    QVariant Campo(const QString &nome) const;

    // Append: a new row with every field empty; assignments convert (see ImpostaCampo);
    // Memorizza stores it at the end of the set and the row current before stays current.
    // Nothing is stored before Memorizza; a move or AnnullaAggiunta abandons the new row.
    void NuovoRecord();
    bool AggiuntaInCorso() const { return nuovo_.has_value(); }
    // Integer fields take integers, whole floating values and decimal texts ("7", " 07");
    // any other text, the empty text included, and values out of a declared range are
    // refused. Date fields take a QDate or a date text (ISO, or day/month/year).
    void ImpostaCampo(const QString &nome, const QVariant &valore);
    void Memorizza();
    void AnnullaAggiunta();

    // Deletes the current row from its table: it stays current but cannot be read until
    // the set is moved.
    void Elimina();

    // Called after every move (the navigator raises its record-changed event from it).
    void ImpostaAlRiposizionamento(std::function<void()> f) { alRiposizionamento_ = std::move(f); }

  private:
    enum class Tipo { Intero, Reale, Testo, Data, Altro };
    struct Colonna {
        QString nome;
        Tipo tipo = Tipo::Altro;
        std::optional<std::pair<qint64, qint64>> intervallo;
    };

    void Carica(const QString &sql, const QVariantList &parametri);
    void LeggiSchema(const QString &tabella);
    int IndiceCampo(const QString &nome) const;
    QVariant Converti(const Colonna &c, const QVariant &valore) const;
    QVariant DaFile(int colonna, const QVariant &v) const;
    void DopoSpostamento();
    void RichiediAggiornabile() const;

    bool aperto_ = false;
    QString connessione_;
    QString tabella_;        // the table rows are appended to and deleted from; empty: read-only
    int colonnaChiave_ = -1; // the table's integer key in the set's fields
    QString chiave_;         // its name in the table
    QStringList nomi_;
    std::vector<Colonna> colonne_;
    QHash<QString, int> indice_; // lower-case name -> column
    // Schema of the table for appends: its columns by lower-case name.
    QHash<QString, Colonna> colonneTabella_;
    std::vector<std::vector<QVariant>> righe_;
    // -1 before the first row, righe_.size() past the last.
    qint64 pos_ = 0;
    bool correnteEliminata_ = false;
    std::optional<QHash<QString, QVariant>> nuovo_; // lower-case table field -> value
    std::function<void()> alRiposizionamento_;
};
