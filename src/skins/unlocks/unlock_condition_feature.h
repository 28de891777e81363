/*
 * Keeps the merged list of unlock conditions and gives two sizes, that of the list and that of the
 * configuration's rows.
 */
#pragma once

#include "app/config/skin_rows.h"
#include "skins/catalogue/table_feature.h"
#include "skins/unlocks/unlock_condition.h"

namespace skins {

/// Every unlock condition of the configuration.
class UnlockConditionFeature : public TableFeature {
public:
    std::vector<UnlockConditionPtr> UnlockConditions;

    void Setup() override { Merge(UnlockConditions, &app::SharedAppConfig::UnlockConditions); }
    int GetDatabaseEntriesCount() const override { return std::ssize(UnlockConditions); }
    // Counts the rows now in the configuration; GetDatabaseEntriesCount counts what has been
    // merged so far, so the two can differ.
    int GetNewDatabaseEntriesCount() const override {
        return std::ssize(RowsOf(&app::SharedAppConfig::UnlockConditions));
    }

private:
    DESCRIBE(UnlockConditionFeature, (TableFeature))
};

}  // namespace skins
