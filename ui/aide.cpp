// SPDX-License-Identifier: MIT
// The Help menu (À propos, the manual) and the recent files' submenu.
#include <QAction>
#include <QDir>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QVBoxLayout>

#include "ui/memoire.h"
#include "ui/princ.h"

// Fills the Help menu and answers its two commands, and keeps the submenu of recent files in step
// with the stored list. The manual is fetched by running man and shown in a modal dialog, or
// replaced by a message when no text comes back. The list itself lives in memoire: adding or
// forgetting a file changes it there first, then MajRecents rebuilds the whole submenu from it, so
// Recents1 must exist before either happens.
void TFprinc::CreerMenuAide() {
  Aide1 = MainMenu1->addMenu(tr("&Aide"));
  Manuel1 = Aide1->addAction(tr("&Manuel"));
  Manuel1->setStatusTip(tr("Lire le manuel du programme"));
  Manuel1->setShortcut(QKeySequence(Qt::Key_F1));
  Apropos1 = Aide1->addAction(tr("À &propos de Quelvan 3D…"));
  Apropos1->setStatusTip(tr("La version, la licence et les deux commandes du programme"));
  connect(Manuel1, &QAction::triggered, this, &TFprinc::Manuel1Click);
  connect(Apropos1, &QAction::triggered, this, &TFprinc::Apropos1Click);
}

void TFprinc::Apropos1Click() {
  QMessageBox::about(
      this, tr("À propos de Quelvan 3D"),
      tr("<p><b>Quelvan 3D</b> %1</p>"
         "<p>Un paysage fractal qui pousse de trois nombres, dessiné en perspective ou en carte.</p>"
         "<p>Deux commandes : <code>quelvan</code>, cette fenêtre, et <code>quelvan-render</code>, "
         "le même dessin sans fenêtre (<code>quelvan-render --help</code>).</p>"
         "<p>Licence MIT.</p>")
          .arg(QStringLiteral(QUELVAN_VERSION)));
}

// The installed man page, as man formats it; where it is not installed, how
// to read it.
void TFprinc::Manuel1Click() {
  QProcess man;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
  env.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
  man.setProcessEnvironment(env);
  // With cat as its pager, man writes the page out and ends, where an interactive pager could wait
  // for keys.
  man.start(QStringLiteral("man"), {QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("quelvan")});
  QString texte;
  // This blocks the window for up to five seconds. A man that cannot start, runs too long, crashes
  // or returns an error leaves texte empty, so all these cases end in the message below.
  if (man.waitForFinished(5000) && man.exitStatus() == QProcess::NormalExit && man.exitCode() == 0)
    texte = QString::fromLocal8Bit(man.readAllStandardOutput());
  if (texte.trimmed().isEmpty()) {
    QMessageBox::information(this, tr("Manuel"),
                             tr("La page de manuel n'est pas installée : « man -l docs/quelvan.1 » la lit "
                                "depuis les sources."));
    return;
  }
  QDialog d(this);
  d.setWindowTitle(tr("Manuel de quelvan"));
  auto* page = new QPlainTextEdit(texte, &d);
  page->setReadOnly(true);
  page->setFont(QFont(QStringLiteral("monospace")));
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, &d);
  // Close has the reject role in Qt, so the box emits rejected and never accepted for it.
  connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  auto* disposition = new QVBoxLayout(&d);
  disposition->addWidget(page);
  disposition->addWidget(boutons);
  d.resize(640, 480);
  d.exec();
}

void TFprinc::AjouterRecent(const QByteArray& chemin) {
  memoire::AjouterRecent(chemin);
  MajRecents();
}

void TFprinc::MajRecents() {
  Recents1->clear();
  const QList<QByteArray> recents = memoire::Recents();
  for (int i = 0; i < recents.size(); ++i) {
    // The number as its accelerator; an ampersand in a name is shown as such.
    const QString montre = QFile::decodeName(recents[i]);
    const QString nom = QFileInfo(montre).fileName().replace(u'&', QLatin1String("&&"));
    // The name goes in last, so a "%1" inside it is not taken for a marker. A first file called
    // a&b.png gives "&1 a&&b.png".
    QAction* a = Recents1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nom));
    a->setStatusTip(montre);
    a->setData(recents[i]);
    // The lambda keeps its own copy of the path, as recents is gone by the time the item is
    // chosen. It passes the stored bytes and not the decoded name, which may not convert back
    // exactly.
    connect(a, &QAction::triggered, this, [this, chemin = recents[i].toStdString()] { Ouvrir(chemin); });
  }
  Recents1->addSeparator();
  QAction* oublier = Recents1->addAction(tr("&Effacer la liste"));
  oublier->setEnabled(!recents.isEmpty());
  connect(oublier, &QAction::triggered, this, [this] {
    memoire::OublierRecents();
    MajRecents();
  });
  Recents1->menuAction()->setEnabled(!recents.isEmpty());
}
