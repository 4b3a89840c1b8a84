#include "viewsettings.h"

#include <array>

#include "platform/usersettings.h"

namespace gamutor {

namespace {

using theory::LabelKind;

const QString kTuningKey = QStringLiteral("Fretboard/Tuning");
const QString kLeftHandedKey = QStringLiteral("Fretboard/LeftHanded");
const QString kLabelsKey = QStringLiteral("Fretboard/Labels");
const QString kLastLabelsKey = QStringLiteral("Fretboard/LastLabels");
const QString kFirstFretKey = QStringLiteral("Fretboard/FirstFret");

// Stored names of the label kinds, in the enumeration's order.
const std::array<QString, 4> kLabelNames = { QStringLiteral("NoteNames"),
    QStringLiteral("Intervals"), QStringLiteral("Degrees"), QStringLiteral("None") };

QString labelName(LabelKind kind)
{
    return kLabelNames[std::size_t(kind)];
}

LabelKind readLabels(const UserSettings& settings, const QString& key, bool noneAllowed)
{
    QStringList allowed(kLabelNames.begin(), kLabelNames.end());
    if (!noneAllowed)
        allowed.removeLast();
    const QString name = settings.readChoice(key, kLabelNames[0], allowed);
    return LabelKind(allowed.indexOf(name));
}

} // namespace

ViewSettings ViewSettings::Load(const UserSettings& settings)
{
    ViewSettings loaded;
    theory::FretboardView& view = loaded.view;
    const QString tuning = settings.readText(kTuningKey, QString());
    if (const auto parsed = theory::ParseTuning(tuning.toStdString()))
        view.tuning = *parsed;
    view.hand = settings.readBool(kLeftHandedKey, false) ? theory::Hand::Left : theory::Hand::Right;
    view.labels = readLabels(settings, kLabelsKey, true);
    loaded.lastLabels = readLabels(settings, kLastLabelsKey, false);
    const int first = settings.readInt(kFirstFretKey, -1, -1, theory::FretWindow::kLastFirst);
    view.window = first < 0 ? theory::FretWindow::WholeNeck() : theory::FretWindow::From(first);
    return loaded;
}

void ViewSettings::Save(UserSettings& settings) const
{
    settings.write(kTuningKey, QString::fromStdString(theory::TuningText(view.tuning)));
    settings.write(kLeftHandedKey, view.hand == theory::Hand::Left);
    settings.write(kLabelsKey, labelName(view.labels));
    settings.write(kLastLabelsKey, labelName(lastLabels));
    settings.write(kFirstFretKey, view.window.IsWholeNeck() ? -1 : view.window.First());
    settings.sync();
}

} // namespace gamutor
