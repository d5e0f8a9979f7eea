// SPDX-License-Identifier: MIT
// The program's command line: quelvan [FICHIER.png], --help, --version.
#include "ui/arguments.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Qt's own options (QGuiApplication, QApplication, the X11 plugin), which
// it takes once its application exists; before that they are passed over,
// with the value that follows those that take one. Qt reads them with one
// dash or two, and "-style=X" as "-style X".
struct OptionDeQt {
  const char* nom;
  bool valeur;
};
constexpr OptionDeQt kOptionsDeQt[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},     {"qwindowtitle", true},  {"title", true},
    {"qwindowicon", true}, {"icon", true},             {"session", true},       {"display", true},
    {"name", true},      {"style", true},              {"stylesheet", true},    {"qmljsdebugger", true},
    {"reverse", false},  {"widgetcount", false},       {"nograb", false},       {"dograb", false},
    {"sync", false},     {"testability", false},
};

// How many words Qt's option at x takes (0: none of Qt's).
int MotsDeQt(const QString& x) {
  if (!x.startsWith(u'-') || x.size() < 2) return 0;
  QString nom = x.mid(x.startsWith(QLatin1String("--")) ? 2 : 1);
  const qsizetype egal = nom.indexOf(u'=');
  const bool jointe = egal >= 0;
  if (jointe) nom.truncate(egal);
  for (const OptionDeQt& o : kOptionsDeQt)
    if (nom == QLatin1String(o.nom)) return o.valeur && !jointe ? 2 : 1;
  return 0;
}

}  // namespace

TArguments LireArguments(const QStringList& arguments, bool avecOptionsDeQt) {
  TArguments a;
  bool options = true;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& x = arguments[i];
    if (options && x == QLatin1String("--")) {
      options = false;
    } else if (options && (x == QLatin1String("--help") || x == QLatin1String("-h"))) {
      a.action = TArguments::Action::Aide;
      return a;
    } else if (options && x == QLatin1String("--version")) {
      a.action = TArguments::Action::Version;
      return a;
    } else if (const int mots = options && avecOptionsDeQt ? MotsDeQt(x) : 0; mots > 0) {
      i += mots - 1;
    } else if (options && x.size() > 1 && x.startsWith(u'-')) {
      a.action = TArguments::Action::Erreur;
      a.erreur = QCoreApplication::translate("Arguments", "quelvan : option inconnue « %1 » (--help pour l'aide)")
                     .arg(x);
      return a;
    } else {
      a.fichiers << x;
    }
  }
  return a;
}
QString AideProgramme() {
  return QCoreApplication::translate("Arguments",
                                     "Usage : quelvan [FICHIER.png]\n"
                                     "Construit un quelvan et le dessine dans une fenêtre ; FICHIER.png, une image\n"
                                     "ou des altitudes enregistrées par quelvan ou quelvan-render, est rouvert.\n\n"
                                     "  --help     afficher cette aide\n"
                                     "  --version  afficher la version\n"
                                     "  --         la suite est un nom de fichier\n\n"
                                     "man quelvan décrit les commandes de la fenêtre.\n");
}
