/*
 * Keeps one skin object for each row of the configuration's skin table; the base class calls Setup
 * at launch and at each update, and the catalogue filters the resulting list.
 */
#pragma once

#include "app/config/skin_rows.h"
#include "skins/catalogue/skin.h"
#include "skins/catalogue/table_feature.h"

namespace skins {

/// Every skin of the configuration, whatever its state.
class SkinFeature : public TableFeature {
public:
    SkinList Skins;

    void Setup() override { Merge(Skins, &app::SharedAppConfig::Skins); }
    int GetDatabaseEntriesCount() const override { return std::ssize(Skins); }
    int GetNewDatabaseEntriesCount() const override { return std::ssize(RowsOf(&app::SharedAppConfig::Skins)); }

private:
    DESCRIBE(SkinFeature, (TableFeature))
};

}  // namespace skins
