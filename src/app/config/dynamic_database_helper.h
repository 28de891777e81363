#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "app/config/rows.h"

namespace app {

/// A list of game objects that is kept in step with a configuration table.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    virtual int GetDatabaseEntriesCount() const = 0;
    /// How many rows the table has now.
    virtual int GetNewDatabaseEntriesCount() const = 0;
};

class IDatabaseUpdateable {
public:
    virtual ~IDatabaseUpdateable() = default;
    /// `newData` is a row of the object's table.
    virtual void UpdateData(const IDatabaseEntry& newData) = 0;
};

class IClonable {
public:
    virtual ~IClonable() = default;
    virtual std::shared_ptr<IClonable> Clone() const = 0;
};

class DynamicDatabaseHelper {
public:
    static bool ShouldClearData(const IDatabase& database) {
        return database.GetNewDatabaseEntriesCount() < database.GetDatabaseEntriesCount();
    }

    /// Updates the entry of each row's id in place, or appends a clone of `baseEntryObject` for it. Entries without a
    /// row stay, unless the table has shrunk: then the list is built anew.
    template <class T, class U>
    static void UpdateDatabase(std::vector<std::shared_ptr<T>>& entries, const Rows<U>& newEntries,
                               const IDatabase& database, const IClonable& baseEntryObject) {
        if (ShouldClearData(database)) entries.clear();
        for (const auto& row : newEntries) {
            auto entry = std::ranges::find(entries, row->GetID(), [](const auto& known) { return known->GetID(); });
            if (entry == entries.end()) {
                entry = entries.insert(entry, std::dynamic_pointer_cast<T>(baseEntryObject.Clone()));
            }
            dynamic_cast<IDatabaseUpdateable&>(**entry).UpdateData(*row);
        }
    }
};

}  // namespace app
