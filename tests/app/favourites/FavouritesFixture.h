#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <deque>

#include "DesktopFixtures.h"
#include "DisplayItems.h"
#include "FavouritesCheck.h"
#include "HintDialog.h"

namespace corvane::test {

// Stands in for the assistant service: records what the favourites publish and withdraw,
// and answers with queued results (0 when none is queued).
struct RecordingDisplay {
    std::vector<StartMenuItemList> added;
    std::vector<StartMenuItemList> removed;
    std::deque<int> addResults;
    std::deque<int> removeResults;
    std::map<QString, StartMenuItemPtr> packaged;

    DisplayItems items()
    {
        DisplayItems d;
        d.onStartMenuItemsAdd = [this](const StartMenuItemList& list) { added.push_back(list); return next(addResults); };
        d.onStartMenuItemsRemoved = [this](const StartMenuItemList& list) {
            removed.push_back(list);
            return next(removeResults);
        };
        d.findUWPMenuItems = [this](const QString& name) {
            auto it = packaged.find(name);
            return it == packaged.end() ? StartMenuItemPtr() : it->second;
        };
        d.Getuwpicon = [this](const QString& name) {
            auto it = packaged.find(name);
            return it == packaged.end() ? QByteArray() : it->second->icon;
        };
        return d;
    }

    // Display names of every published item, in order.
    QStringList addedNames() const
    {
        QStringList names;
        for (const auto& list : added)
            for (const auto& item : list)
                names << item->displayName;
        return names;
    }
    QStringList removedNames() const
    {
        QStringList names;
        for (const auto& list : removed)
            for (const auto& item : list)
                names << item->displayName;
        return names;
    }

private:
    static int next(std::deque<int>& results)
    {
        if (results.empty())
            return 0;
        const int r = results.front();
        results.pop_front();
        return r;
    }
};

// Runs one pass of the existence check and waits until what it found is applied.
inline bool checkPass(FavouritesCheck& check)
{
    QSignalSpy done(&check, &FavouritesCheck::passFinished);
    check.checkdelectapp();
    return done.count() > 0 || done.wait(15000);
}

// Texts of the hint dialogs on screen, in no particular order.
inline QStringList visibleHints()
{
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* hint = qobject_cast<HintDialog*>(w); hint && hint->isVisible())
            if (auto* label = hint->findChild<QLabel*>("textLabel"))
                texts << label->text().trimmed();
    return texts;
}

inline void closeHints()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HintDialog*>(w))
            delete w;
}

// Progress dialogs currently shown.
inline int visibleProgressDialogs()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == "UploadWidget" && w->isVisible())
            ++n;
    return n;
}

} // namespace corvane::test
