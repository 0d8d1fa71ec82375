#pragma once
// Held by every engine while it runs. The engines yield to window events, so without it a
// click on the board, the grid or a menu could change the workspace under a running
// enumeration. The guard marks the workspace busy and disables the main window's input
// (board, grid, buttons, menus, toolbar); the progress window stays live. Guards nest.
class GuardiaMotore {
  public:
    GuardiaMotore();
    ~GuardiaMotore();
    GuardiaMotore(const GuardiaMotore &) = delete;
    GuardiaMotore &operator=(const GuardiaMotore &) = delete;

    // True while at least one guard is alive.
    static bool Attiva();

  private:
    bool precedente_;
};
