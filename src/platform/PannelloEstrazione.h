#pragma once
// The draw panel of the archive window and of the check window: the frame "ESTRAZIONI" with
// one row per wheel, its name and five boxes; box 5w + p - 1 holds wheel w (0 = Bari ..
// 10 = Nazionale), position p (1..5).
#include <QGroupBox>

#include <array>
#include <chrono>
#include <functional>

class QDate;
class QLabel;
class QLineEdit;
class RecordSet;

class PannelloEstrazione : public QGroupBox {
    Q_OBJECT
  public:
    static constexpr int Caselle = 55;
    // The names of the eleven wheel labels, Bari first (each window names them its own way).
    PannelloEstrazione(const std::array<QString, 11> &nomiEtichette, QWidget *genitore);

    // The archive field a box shows: "Bari1" .. "Nazionale5".
    static QString NomeCampo(int i);

    QLineEdit *Casella(int i) const { return caselle_[static_cast<std::size_t>(i)]; }
    QString Testo(int i) const;
    void Svuota();
    // Shows the current draw of the record set, each box on its own: a box whose field
    // cannot be read keeps its text; the Nazionale boxes are emptied first, so a draw
    // without Nazionale numbers shows them empty.
    void MostraRecord(const RecordSet &rs);
    // Assigns the 55 boxes to the number fields of the record being appended; the store
    // converts each text and throws ErroreDatabase for one it refuses.
    void ScriviRecord(RecordSet &rs) const;
    // The date of a draw to store, read from the text its window shows (day first); throws
    // ErroreDatabase when it is empty or not a date.
    static QDate DataDaMemorizzare(const QString &testo);
    // The rules every typed draw meets (RifiutoEstrazioneDigitata), applied to the draw being
    // appended on rs once its boxes and its date have been assigned. When they refuse it: shows
    // why, abandons the append and returns true. `esisteData` tells whether a date is stored.
    static bool
    RifiutaEstrazione(RecordSet &rs,
                      const std::function<bool(std::chrono::year_month_day)> &esisteData,
                      QWidget *finestra);

  private:
    std::array<QLineEdit *, Caselle> caselle_{};
};
