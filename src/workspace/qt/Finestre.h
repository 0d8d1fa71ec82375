#pragma once
// The window registry. Touching a window that is not loaded creates it and runs its load
// reaction (Form_Load, when the class has one); hiding keeps it with its settings; Scarica
// destroys it, so the next touch starts again from the design values.
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Finestre {
template <class T> QPointer<T> &Istanza() {
    static QPointer<T> istanza;
    return istanza;
}

template <class T> bool Caricata() {
    return !Istanza<T>().isNull();
}

template <class T> void Scarica();

// The unloaders of the windows loaded so far, the last loaded last.
inline std::vector<void (*)()> &Caricate() {
    static std::vector<void (*)()> caricate;
    return caricate;
}

template <class T> T *Prendi() {
    QPointer<T> &p = Istanza<T>();
    if (p.isNull()) {
        std::vector<void (*)()> &c = Caricate();
        c.erase(std::remove(c.begin(), c.end(), &Scarica<T>), c.end());
        c.push_back(&Scarica<T>);
        p = new T();
        if constexpr (requires(T & t) { t.Form_Load(); }) p->Form_Load();
    }
    return p.data();
}

template <class T> void Scarica() {
    QPointer<T> &p = Istanza<T>();
    if (p.isNull()) return;
    T *finestra = p.data();
    p.clear();
    if constexpr (requires(T & t) { t.Form_Unload(); }) finestra->Form_Unload();
    finestra->hide();
    delete finestra;
}

// Unloads every loaded window, the last loaded first, each with its unload reaction.
inline void ScaricaTutte() {
    std::vector<void (*)()> &c = Caricate();
    while (!c.empty()) {
        void (*scarica)() = c.back();
        c.pop_back();
        scarica();
    }
}
} // namespace Finestre
