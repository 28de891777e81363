#pragma once

#include "app/config/shared_app_config.h"
#include "app/context/application_context.h"
#include "app/events/global_observer.h"
#include "app/module.h"
#include "main/wiring.h"
#include "support/engine_test.h"

namespace test {

/// A test's listener on the bus, which outlives every engine, taken off when this goes, so that no later test calls
/// into one that has ended.
template <class T>
class Observing {
public:
    explicit Observing(std::function<void(const T&)> listener)
        : _id(app::GlobalObserver::AddObserver<T>(std::move(listener))) {}
    Observing(const Observing&) = delete;
    ~Observing() { app::GlobalObserver::RemoveObserver<T>(_id); }

private:
    engine::ListenerId _id;
};

/// An engine with every class of the game registered, in which StartApp brings up the application context and the
/// built-in configuration. There is no back end unless a test makes a TestBackend first.
class AppTest : public EngineTest {
protected:
    /// The configuration, the error log, the server's clock and the flights, and none of the game's own features.
    static constexpr const char* FrameworkFeatures = "objects/framework_features";
    static constexpr const char* AllFeatures = "objects/features";

    AppTest() { wrigglehall::RegisterClasses(); }

    /// After Restart() it launches the app again on the same data.
    void StartApp(const std::string& features = FrameworkFeatures) {
        app::ResetStatics();
        LoadObjects(fmt::format(R"(<object name="Context"><GameContext Features="@{}"/></object>)", features));
        ASSERT_TRUE(engine::Scenes::FindComponent<app::GameContext>()->IsInitialized) << log.Text();
    }

    static app::SharedAppConfig& Config() { return *app::SharedAppConfig::LocalConfig(); }

    /// Changes the tables and fields that the JSON names, as a remote configuration would.
    static void UpdateConfig(std::string_view json) {
        Config().Overwrite(json);
        Config().OnConfigUpdated();
    }

public:
    /// A switch of either table. Nothing is posted on the bus.
    static void SetFeature(std::string_view key, bool isOn) {
        using State = app::EnableFeatureState;
        const std::vector<app::FeatureConfig> rows{{std::string(key), isOn ? State::Enabled : State::Disabled}};
        Config().FeaturesConfigManager.UpdateInfos(rows);
        Config().GameUIFeaturesConfigManager.UpdateInfos(rows);
        const auto change = [&](auto& table) {
            for (const auto& row : table) {
                if (row->Key == key) row->Value = rows.front().Value;
            }
        };
        change(Config().FeaturesConfig);
        change(Config().GameUIFeaturesConfig);
    }
};

}  // namespace test
