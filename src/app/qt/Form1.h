#pragma once
// The main window: start-up object and hub of the program. It carries the number board,
// the grid of columns in memory, the big buttons, the status panels, menus and toolbar.
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;

class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(QWidget *genitore = nullptr);
    ~Form1() override;

    // The start-up sequence; run by the window registry when the window is first touched.
    void Form_Load();

    // Captions of the window.
    static QString TitoloNonSalvato(); // "BRENNAR 2.0 - sistema non salvato"
    static QString TitoloSenzaNome();  // "BRENNAR 2.0 -  sistema senza nome"
    static QString TitoloSistema(const QString &nomeFile);
    // The program version, major.minor.revision ("2.0.35").
    static QString TestoVersione();

    // Status bar panels 1..3 (developed count, reduced count, system cost). A writer
    // writes the whole text.
    void ImpostaPannello(int pannello, const QString &testo);
    QString Pannello(int pannello) const;

    // Caption of Command2: the summary of the play settings.
    void ImpostaRiepilogoGiocata(const QString &testo);
    QString RiepilogoGiocata() const;

    // Exit (menu, toolbar and close box): offers to save an unsaved system, closes the
    // archive and ends the program. It cannot be cancelled.
    void Esci();

    // Timers: Timer4 drives the special reduction (stopped at design); Timer6 runs the
    // new-version check once, some seconds after start-up.
    QTimer *Timer4() const { return Timer4_; }
    QTimer *Timer6() const { return Timer6_; }

    // Long work: the hourglass on the window, the grid, the board frame and the toolbar;
    // afterwards the window and the frame get the default pointer, the grid and the
    // toolbar their own.
    void ImpostaCursoreOccupato(bool occupato);

    // Used by GuardiaMotore: the input of the window (central area, menus, toolbar).
    void ImpostaInputAbilitato(bool abilitato);

    // Tests replace the end of the program (which would end every event loop).
    static void ImpostaTerminazionePerTest(std::function<void()> termina);

  protected:
    void closeEvent(QCloseEvent *evento) override;

  private:
    void CreaControlli();
    void CreaBarre();
    void Timer6_Timer();

    QWidget *area_;
    QToolBar *Toolbar1_;
    QStatusBar *StatusBar1_;
    std::array<QLabel *, 3> pannelli_{};
    QLabel *lblVersion_;
    QLabel *Label2_;
    QLabel *ListaCol_;
    QFrame *Frame1_;
    QLineEdit *txtNoFocus_;
    std::array<QPushButton *, 90> Command1_{};
    QWidget *MSFlexGrid1_;
    QPushButton *Command2_;
    QTimer *Timer4_;
    QTimer *Timer6_;
    bool inUscita_ = false;
};

// The archive part of exit: unloads the windows holding the archive and closes it; errors
// are ignored.
void ChiudiArchivio();
