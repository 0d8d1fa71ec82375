#pragma once
// The record navigator: a bar with buttons to the first, previous, next and last record
// around its caption, bound to a record set of its own. It raises RecordCambiato whenever
// its record set is moved, by its buttons or by the program (Recordset().SpostaUltimo()...),
// and once when the set is opened on its first record.
#include "RecordSet.h"

#include <QWidget>

class QLabel;
class QToolButton;

class NavigatoreRecord : public QWidget {
    Q_OBJECT
  public:
    explicit NavigatoreRecord(const QString &didascalia = QString(), QWidget *genitore = nullptr);

    // Opens the table `origine` (letter case ignored) on the connection, standing on its
    // first record. Throws ErroreDatabase; the set is then closed and empty.
    void Apri(const QString &connessione, const QString &origine);
    RecordSet &Recordset() { return rs_; }
    const RecordSet &Recordset() const { return rs_; }

    QString Didascalia() const;
    void ImpostaDidascalia(const QString &testo);

  Q_SIGNALS:
    void RecordCambiato();

  private:
    // The buttons stop at the ends: past the last record they stand on the last, before
    // the first on the first, as the original's control does.
    void Pulsante(int direzione);
    void Riposizionato();

    RecordSet rs_;
    QLabel *didascalia_;
    QToolButton *primo_, *precedente_, *successivo_, *ultimo_;
    bool silenzio_ = false;
};
