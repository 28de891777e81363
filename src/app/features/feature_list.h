#pragma once

#include <string_view>
#include <vector>

#include "app/features/feature.h"

namespace app {

/// Features in the order in which they start. Once all have started, pause and resume reach those that ask for them.
class FeatureList : public engine::AssetObject {
public:
    /// Empty entries are passed over.
    std::vector<Ref<Feature>> Features;

    /// Makes the list ready for one Init.
    void OnAwake();
    /// A feature's exception ends the walk and reaches the caller; the list then stays deaf to pause and resume.
    void Init(IContext* context);
    void Pause();
    void Resume();

    static void PrintLog(std::string_view message);

private:
    std::vector<Ref<Feature>> _pausables;
    std::vector<Ref<Feature>> _resumables;
    bool _awoke = false;

    DESCRIBE(FeatureList, (engine::AssetObject), Features)
};

/// A list within a list: its features start, pause and resume at this feature's place in the outer order.
class GameFeature : public Feature, public IFeatureResume, public IFeaturePause {
public:
    Ref<FeatureList> GameFeatures;

    IFeature* Init(IContext* context) override;
    void OnResume() override;
    void OnPause() override;

private:
    DESCRIBE(GameFeature, (Feature), GameFeatures)
};

}  // namespace app
