#pragma once
// The guarantee classes of the reduction settings and the rules that keep the selected class
// below the column size k. Classes: 5 cinquina, 4 quaterna, 3 terno, 2 ambo; option n of the
// window (1..4) stands for class 6 - n.
namespace RegoleGaranzia {
constexpr int OpzioneDellaClasse(int classe) {
    return 6 - classe;
}
constexpr int ClasseDellOpzione(int opzione) {
    return 6 - opzione;
}

struct Esito {
    int classe;
    bool spunta100; // ambo ended up selected: "100%" is ticked
    bool operator==(const Esito &) const = default;
};

// An option becoming selected, by a click or from code: a class not below k moves down to
// the highest one below it, ambo at the least.
Esito RegolaClasse(int classe, int k);
// Each showing of the window: a class above k moves to terno (k = 4) or ambo, whose rule then
// runs; a class equal to k stays.
Esito RegolaDimensione(int classe, int k);
// An opened reduced system: the class its file names, with k the file's column size. A class
// equal to k not held in full (cover level k - 1) is one AVVIA makes, so it stays; any other
// class takes the class rule, as a click does.
Esito RegolaApertura(int classe, int k, bool garanzia100);
} // namespace RegoleGaranzia
