// SPDX-License-Identifier: MIT
// Option table parsing with messages that name the faulty option.
#include "cli/options.h"

#include "fichiers/raison_systeme.h"

// Matches each word against the table and runs its reader at once, so earlier readers have already
// run when a later word throws. AideOptions lays out the same table as help.
void AnalyserOptions(const std::vector<std::string>& arguments, const std::vector<Option>& table) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& mot = arguments[i];
    if (mot.size() < 3 || mot.compare(0, 2, "--") != 0)
      throw EErreurOption("argument inattendu " + Cite(mot));
    std::string nom = mot.substr(2);
    std::string valeur;
    // Tells "--nom=", a joined empty value, from "--nom", which takes the next word.
    bool valeurJointe = false;
    if (const auto egal = nom.find('='); egal != std::string::npos) {
      valeur = nom.substr(egal + 1);
      nom.resize(egal);
      valeurJointe = true;
    }
    const Option* option = nullptr;
    // With duplicate names the last entry wins.
    for (const Option& o : table)
      if (o.nom == nom) option = &o;
    if (!option) throw EErreurOption("option inconnue --" + SansControle(nom));
    if (option->argument.empty()) {
      if (valeurJointe) throw EErreurOption("--" + SansControle(nom) + " ne prend pas de valeur");
    } else if (!valeurJointe) {
      if (i + 1 >= arguments.size()) throw EErreurOption("--" + SansControle(nom) + " : valeur manquante");
      // Taken even if it starts with "--"; the increment keeps the loop from parsing it again.
      valeur = arguments[++i];
    }
    option->lire(valeur);
  }
}

std::string AideOptions(const std::vector<Option>& table) {
  std::string texte;
  for (const Option& o : table) {
    std::string tete = "  --" + o.nom + (o.argument.empty() ? "" : " " + o.argument);
    // A 29-character head gets one space; from 30 on, the help drops to the next line, same
    // column.
    if (tete.size() < 30) tete.resize(30, ' ');
    else tete += "\n" + std::string(30, ' ');
    texte += tete + o.aide + "\n";
  }
  return texte;
}
