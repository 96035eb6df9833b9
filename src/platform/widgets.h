#pragma once
// Plain widget state that topics own and QML binds to. C++ never looks up a QML item; these are the
// whole of what a screen shows.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace km {

/// Declares a widget member that QML reads as a constant property of the same name.
#define KM_WIDGET(Type, name)                           \
  Q_PROPERTY(km::Type* name MEMBER name CONSTANT FINAL) \
 public:                                                \
  km::Type* const name = new km::Type(this);

/// Declares a plain property with a setter that notifies only on change.
#define KM_VALUE(Type, name, Setter, initial)                       \
  Q_PROPERTY(Type name READ name WRITE Setter NOTIFY changed FINAL) \
 public:                                                            \
  Type name() const { return name##_; }                             \
  void Setter(const Type& value) {                                  \
    if (name##_ == value) return;                                   \
    name##_ = value;                                                \
    Q_EMIT changed();                                               \
  }                                                                 \
                                                                    \
 private:                                                           \
  Type name##_ = initial;

/// A panel that opens and closes by named triggers. "Show" fades it in from the given opacity;
/// "Hide" fades it out and deactivates it at the end. It counts as open while it is active.
class Panel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  Q_PROPERTY(bool active READ active NOTIFY changed FINAL)
  Q_PROPERTY(qreal opacity READ opacity NOTIFY changed FINAL)
  Q_PROPERTY(QString trigger READ trigger NOTIFY changed FINAL)
  Q_PROPERTY(qreal FadeSeconds READ FadeSeconds CONSTANT FINAL)

 public:
  static constexpr double kFadeSeconds = 0.25;
  explicit Panel(QObject* parent = nullptr);
  ~Panel() override;

  bool active() const { return active_; }
  qreal opacity() const { return opacity_; }
  QString trigger() const { return trigger_; }
  qreal FadeSeconds() const { return kFadeSeconds; }

  /// Sets the opacity to `startOpacity`, activates the panel and fires `trigger`.
  void StartAnimation(const QString& trigger, qreal startOpacity);
  void Show() { StartAnimation(QStringLiteral("Show"), 0); }
  void Hide() { StartAnimation(QStringLiteral("Hide"), 1); }
  /// Plain activation or deactivation, without animation.
  void SetActive(bool active);

  /// Moves every panel's fade on by `seconds` of game time.
  static void StepAll(double seconds);

 Q_SIGNALS:
  void changed();
  /// The end of the hide animation, after the panel became inactive.
  void hidden();
  /// The end of the show animation.
  void shown();
  void fired(const QString& trigger);

 private:
  void Step(double seconds);
  bool active_ = false;
  qreal opacity_ = 1;
  QString trigger_;
  double fadeLeft_ = 0;
};

/// A line or block of text.
class Label : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  KM_VALUE(QString, text, SetText, {})
  KM_VALUE(bool, visible, SetVisible, true)
  KM_VALUE(int, fontSize, SetFontSize, 0)
  KM_VALUE(QString, color, SetColor, {})
 public:
  using QObject::QObject;
 Q_SIGNALS:
  void changed();
};

/// A button: whether it shows and takes taps, its text and picture.
class Button : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  KM_VALUE(bool, visible, SetVisible, true)
  KM_VALUE(bool, interactable, SetInteractable, true)
  KM_VALUE(QString, text, SetText, {})
  KM_VALUE(QString, sprite, SetSprite, {})
 public:
  using QObject::QObject;
 Q_SIGNALS:
  void changed();
};

/// A text input. `kind` asks for the on-screen keyboard: "text", "password", "email", "number", "phone".
class Field : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  KM_VALUE(QString, text, SetText, {})
  KM_VALUE(QString, placeholder, SetPlaceholder, {})
  KM_VALUE(bool, visible, SetVisible, true)
  KM_VALUE(bool, interactable, SetInteractable, true)
  KM_VALUE(QString, kind, SetKind, QStringLiteral("text"))
  KM_VALUE(int, maxLength, SetMaxLength, 0)
  KM_VALUE(bool, focused, SetFocused, false)
 public:
  using QObject::QObject;
 Q_SIGNALS:
  void changed();
};

/// A picture: its source, tint and fill amount (for rings and bars).
class Picture : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  KM_VALUE(QString, source, SetSource, {})
  KM_VALUE(bool, visible, SetVisible, true)
  KM_VALUE(QString, color, SetColor, {})
  KM_VALUE(qreal, fill, SetFill, 1.0)
 public:
  using QObject::QObject;
 Q_SIGNALS:
  void changed();
};

/// A drop-down or a set of options with one chosen (index -1 for none).
class Choice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  KM_VALUE(QStringList, options, SetOptions, {})
  KM_VALUE(int, index, SetIndex, -1)
  KM_VALUE(bool, visible, SetVisible, true)
  KM_VALUE(bool, interactable, SetInteractable, true)
 public:
  using QObject::QObject;
  QString Current() const;
 Q_SIGNALS:
  void changed();
};

/// Where an item stands: position in its parent's units, size, turn, scale and whether it shows.
class Placement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  KM_VALUE(qreal, x, SetX, 0)
  KM_VALUE(qreal, y, SetY, 0)
  KM_VALUE(qreal, width, SetWidth, 0)
  KM_VALUE(qreal, height, SetHeight, 0)
  KM_VALUE(qreal, rotation, SetRotation, 0)
  KM_VALUE(qreal, scale, SetScale, 1)
  KM_VALUE(bool, visible, SetVisible, true)
 public:
  using QObject::QObject;
  void SetPosition(QPointF p) {
    SetX(p.x());
    SetY(p.y());
  }
 Q_SIGNALS:
  void changed();
};

/// Rows of a list: each row a map of the model's role names to values.
class Rows : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a topic")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  Rows(QStringList roles, QObject* parent);
  int count() const { return int(rows_.size()); }
  const QList<QVariantMap>& All() const { return rows_; }
  void Set(QList<QVariantMap> rows);
  void Append(const QVariantMap& row);
  void Update(int index, const QVariantMap& row);
  void Clear() { Set({}); }
  Q_INVOKABLE QVariantMap get(int index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();

 private:
  QStringList roles_;
  QList<QVariantMap> rows_;
};

}  // namespace km
