// View ▸ Spelling: the program's sharp names, or names spelled by the key.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "frmgamutor_p.h"
#include "library/scalelibrary.h"
#include "platform/datacontrol.h"
#include "platform/usersettings.h"
#include "spellingchoice.h"
#include "theory/pitchmask.h"

namespace gamutor {

namespace {

const QString kSpellingKey = QStringLiteral("View/Spelling");
const QString kSharps = QStringLiteral("Sharps");
const QString kByKey = QStringLiteral("ByKey");
const QString kEnharmonicKey = QStringLiteral("View/EnharmonicKey");

} // namespace

SpellingChoice LoadSpellingChoice()
{
    const UserSettings settings;
    SpellingChoice choice;
    if (settings.readChoice(kSpellingKey, kSharps, { kSharps, kByKey }) == kByKey)
        choice.spelling = theory::Spelling::ByKey;
    choice.enharmonicKey = settings.readBool(kEnharmonicKey, false);
    return choice;
}

void SaveSpellingChoice(const SpellingChoice& choice)
{
    UserSettings settings;
    settings.write(kSpellingKey, choice.spelling == theory::Spelling::ByKey ? kByKey : kSharps);
    settings.write(kEnharmonicKey, choice.enharmonicKey);
}

void frmGamutor::buildSpellingMenu()
{
    const SpellingChoice saved = LoadSpellingChoice();
    d->spelling = saved.spelling;
    d->enharmonicKey = saved.enharmonicKey;
    QMenu* menu = mView->addMenu(QStringLiteral("Spelling"));
    menu->setObjectName(QStringLiteral("mSpelling"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    auto add = [&](const QString& name, const QString& caption, theory::Spelling spelling) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(d->spelling == spelling);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, spelling] { setSpelling(spelling); });
    };
    add(QStringLiteral("mSpellingSharps"), QStringLiteral("Sharps"), theory::Spelling::Sharps);
    add(QStringLiteral("mSpellingByKey"), QStringLiteral("By Key"), theory::Spelling::ByKey);
    menu->addSeparator();
    QAction* enharmonic = menu->addAction(QStringLiteral("Enharmonic Key"));
    enharmonic->setObjectName(QStringLiteral("mSpellingEnharmonicKey"));
    enharmonic->setCheckable(true);
    enharmonic->setChecked(d->enharmonicKey);
    connect(enharmonic, &QAction::toggled, this, &frmGamutor::setEnharmonicKey);
}

bool frmGamutor::enharmonicKey() const
{
    return d->enharmonicKey;
}

void frmGamutor::setEnharmonicKey(bool on)
{
    if (QAction* action = findChild<QAction*>(QStringLiteral("mSpellingEnharmonicKey")))
        action->setChecked(on);
    if (d->enharmonicKey == on)
        return;
    d->enharmonicKey = on;
    d->spelledNames.valid = false;
    SaveSpellingChoice({ d->spelling, on });
    UpdateForm();
}

theory::RowKind frmGamutor::rowKind() const
{
    const Recordset* row = Data1 ? Data1->recordset() : nullptr;
    return row && row->value(library::kColChord).toInt() != 0 ? theory::RowKind::Chord
                                                              : theory::RowKind::Scale;
}

theory::Spelling frmGamutor::spelling() const
{
    return d->spelling;
}

void frmGamutor::setSpelling(theory::Spelling spelling)
{
    if (QAction* action = findChild<QAction*>(spelling == theory::Spelling::ByKey
                ? QStringLiteral("mSpellingByKey")
                : QStringLiteral("mSpellingSharps")))
        action->setChecked(true);
    if (d->spelling == spelling)
        return;
    d->spelling = spelling;
    d->spelledNames.valid = false;
    SaveSpellingChoice({ spelling, d->enharmonicKey });
    UpdateForm();
}

QString frmGamutor::SpelledName(const QString& tag)
{
    if (d->spelling == theory::Spelling::Sharps)
        return tag;
    const int pitch = theory::PitchOfName(tag.toStdString());
    if (pitch < 0)
        return tag;
    // Asked once for each of the 96 positions on a redraw: the names are made once.
    const Recordset* row = Data1->recordset();
    const QString pattern = row ? row->value(library::kColScaleIntervals).toString() : QString();
    const int key = KeyNumber();
    const theory::RowKind kind = rowKind();
    auto& cache = d->spelledNames;
    if (!cache.valid || cache.key != key || cache.pattern != pattern || cache.kind != kind) {
        const auto names = theory::NamesByPitchClass(
            key, pattern.toStdString(), d->spelling, kind, d->enharmonicKey);
        for (std::size_t p = 0; p < names.size(); ++p)
            cache.names[p] = QString::fromStdString(names[p]);
        cache.key = key;
        cache.pattern = pattern;
        cache.kind = kind;
        cache.valid = true;
    }
    return cache.names[static_cast<std::size_t>(pitch)];
}

} // namespace gamutor
