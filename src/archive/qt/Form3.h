#pragma once
// The archive window "ARCHIVIO ESTRAZIONI": browses the draws one at a time, stores a typed
// draw, deletes the shown one, jumps to a draw by number and opens the statistics windows.
// Its navigator is also where other windows take the draw count from: they load the window
// hidden, move Data1 to its last draw and read the record count.
#include <QDialog>
#include <QStringList>

class CasellaData;
class NavigatoreRecord;
class PannelloEstrazione;
class QLabel;
class QPushButton;

class Form3 : public QDialog {
    Q_OBJECT
  public:
    explicit Form3(QWidget *genitore = nullptr);

    void Form_Load();

    NavigatoreRecord *Data1() const { return data1_; }
    PannelloEstrazione *Pannello() const { return pannello_; }
    CasellaData *CasellaDataEstrazione() const { return label23_; }
    bool InsertNew() const { return insertNew_; }

  public Q_SLOTS:
    void reject() override {} // ESCI is the only way out

  Q_SIGNALS:
    // The window became the active one: it was shown, or a window it opened has closed.
    // Message and input boxes closing do not count.
    void Attivata();

  protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Form_Activate();
    void Data1_RecordCambiato();
    void Nuova();
    void Memorizza();
    void Cancella();
    // Gives up a typed entry and shows the navigator's current draw (empty boxes when none).
    void MostraEstrazioneCorrente();
    // What the window shows apart from the navigator, and whether a store is under way: a
    // CANCELLA that deletes nothing puts it back, so a draw being typed is not lost.
    struct Schermata {
        QStringList caselle;
        QString data;
        QString posizione;
        bool insertNew = false;
    };
    Schermata SchermataCorrente() const;
    void RipristinaSchermata(const Schermata &s);
    void VaiAlNumero();
    void Esci();
    // Shows a statistics window modally; closing it activates this window again.
    void ApriStatistica(void (*mostra)(QWidget *), bool clessidra);

    PannelloEstrazione *pannello_;
    NavigatoreRecord *data1_;
    CasellaData *label23_;
    QLabel *label19_;
    bool insertNew_ = false;
};
