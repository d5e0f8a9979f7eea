// SPDX-License-Identifier: MIT
// The whole-number field with up and down arrows used for every numeric setting.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cstdint>

class QToolButton;
class TChampSpin;

// A one-line edit beside two arrow buttons. Both bounds 0 make the field
// unbounded; otherwise what Value() reads is always within the bounds, even
// while the text still holds a number beyond them.
class TSpinEdit : public QWidget {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* parent = nullptr);
  ~TSpinEdit() override;

  int32_t Value() const;
  void SetValue(int32_t v);
  int32_t MinValue() const { return minValue_; }
  int32_t MaxValue() const { return maxValue_; }
  // Setting a bound leaves the text alone; only what Value() reads follows.
  void SetMinValue(int32_t v) { minValue_ = v; }
  void SetMaxValue(int32_t v) { maxValue_ = v; }
  int32_t Increment() const { return increment_; }
  void SetIncrement(int32_t v) { increment_ = v; }
  QString Text() const;
  void SetText(const QString& texte);

  QLineEdit* Edit() const;
  QAbstractButton* BoutonHaut() const;
  QAbstractButton* BoutonBas() const;

  QSize sizeHint() const override;

 signals:
  // Every change of the text, whoever makes it.
  void Change();
  // A typed character was refused; the beep has sounded.
  void Refus();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class TChampSpin;
  void Pas(int sens);      // one arrow step, sens +1 or -1
  void Quitte();           // the edit lost the focus
  void Refuser();

  TChampSpin* edit_;
  QToolButton* haut_;
  QToolButton* bas_;
  int32_t minValue_ = 0;
  int32_t maxValue_ = 0;
  int32_t increment_ = 1;
};
