#pragma once

#include <memory>
#include <vector>

#include "app/config/dynamic_database_helper.h"
#include "app/config/shared_app_config.h"
#include "app/features/feature.h"

namespace skins {

/// A service that keeps one object for each row of a configuration table, from launch and through every update. The
/// objects stay the same ones unless the table shrinks; then all are replaced, and the old ones live on with whoever
/// still holds them.
class TableFeature : public app::Feature, public app::IDatabase, public app::IFeatureDestroy {
public:
    app::IFeature* Init(app::IContext*) override {
        app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &TableFeature::OnConfigUpdated);
        Setup();
        return this;
    }
    void OnDestroy() override {
        app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &TableFeature::OnConfigUpdated);
    }

    /// Brings the list up to date.
    virtual void Setup() = 0;

protected:
    template <class Row>
    static app::Rows<Row> RowsOf(app::Rows<Row> app::SharedAppConfig::*table) {
        return app::SharedAppConfig::TryGetValue(table, app::Rows<Row>());
    }

    template <class Entry, class Row>
    void Merge(std::vector<std::shared_ptr<Entry>>& entries, app::Rows<Row> app::SharedAppConfig::*table) {
        app::DynamicDatabaseHelper::UpdateDatabase(entries, RowsOf(table), *this, Entry());
    }

private:
    void OnConfigUpdated(const app::ConfigUpdatedEvent&) { Setup(); }

    DESCRIBE(TableFeature, (app::Feature))
};

}  // namespace skins
