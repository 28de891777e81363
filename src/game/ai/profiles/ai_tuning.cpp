/*
 * Turns the configuration's texts into tuning values and picks the waiting time between decisions.
 * The record setters read colon-separated fields through FieldReader, whose position in the text
 * advances with each read; lists of times are split at commas. A bad text throws FormatException
 * before anything is stored, so the old values survive, and ApplyRow relies on that exception to
 * reject a row.
 */
#include "game/ai/profiles/ai_tuning.h"

#include <cmath>

#include "app/util/list_extensions.h"
#include "app/util/random_helper.h"
#include "core/foundation/exceptions.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"

namespace game {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    const auto number = engine::ParseNumber<Number>(text);
    // Floats may also parse as infinity or NaN, which would be useless as a time or distance, so
    // they are refused too.
    if (!number || !std::isfinite(*number)) throw core::FormatException(fmt::format("\"{}\" is not a number", text));
    return *number;
}

/// Reads the fields of an "a:b:c" text from left to right.
class FieldReader {
public:
    // Keeps views into the text, which must outlive the reader.
    explicit FieldReader(std::string_view text) : _text(text), _fields(engine::Split(text, ':')) {}

    int Int() { return Parse<int>(Next()); }
    // Numbers only: 0 is off, any other whole number is on, and a word such as "true" throws.
    bool Flag() { return Int() != 0; }
    float Float() { return Parse<float>(Next()); }
    AggressionTargetingType Targeting() {
        const std::string_view field = engine::Trim(Next());
        // The field may be the enumerator's name or its number; one that is neither throws in
        // Parse.
        if (const auto named = engine::EnumFromName<AggressionTargetingType>(field)) return *named;
        return static_cast<AggressionTargetingType>(Parse<int>(field));
    }

private:
    std::string_view Next() {
        // For example, "1:30" read as escape data throws at the third field.
        if (_next == _fields.size()) throw core::FormatException(fmt::format("\"{}\" has too few fields", _text));
        return _fields[_next++];
    }

    std::string_view _text;
    std::vector<std::string_view> _fields;
    std::size_t _next = 0;
};

}  // namespace

float AIDecisionTime::GetDecisionTime(bool semiRandom, const AIDecisionTime& decisionTime) {
    // An empty list falls back to the range between the two limits.
    if (semiRandom && !decisionTime.SemiRandomDecisionValues.empty()) {
        return app::ListExtensions::GetRandomItem(decisionTime.SemiRandomDecisionValues);
    }
    return app::RandomHelper::GetRandomFloat(decisionTime.DecisionCooldownMin, decisionTime.DecisionCooldownMax);
}

void AIDecisionTime::Update(float decisionCooldownMin, float decisionCooldownMax,
                            std::string_view semiRandomDecisionValues) {
    // Goes first because it can throw; the limits then stay in step with the old list.
    ProcessConfigDataForSemiRandomSystem(semiRandomDecisionValues);
    DecisionCooldownMin = decisionCooldownMin;
    DecisionCooldownMax = decisionCooldownMax;
}

void AIDecisionTime::ProcessConfigDataForSemiRandomSystem(std::string_view semiRandomDecisionValues) {
    const std::string_view text = engine::Trim(semiRandomDecisionValues);
    std::vector<float> values;
    // Blank or "-" means no list, while "1,2.5" gives 1 and 2.5.
    if (!text.empty() && text != "-") {
        for (const std::string_view item : engine::Split(text, ',')) values.push_back(Parse<float>(item));
    }
    SemiRandomDecisionValues = std::move(values);
}

void AIAdvancedEscapeData::SetAdvancedEscapeData(std::string_view raw) {
    // Braced initializers run in the order written, so that order is the text's format:
    // "1:40:20:15" means enabled, 40, 20 and 15.
    FieldReader read(raw);
    *this = {.Enabled = read.Flag(),
             .ScanDistance = read.Int(),
             .SideScanDistance = read.Int(),
             .DistnaceRequiredToBoost = read.Float()};
}

void AIBoostedAggressionData::SetBoostedAggressionData(std::string_view raw) {
    // Thirteen fields, again in the order written below; the assignment happens only after the
    // last has been read.
    FieldReader read(raw);
    *this = {.Enabled = read.Flag(),
             .Chance = read.Int(),
             .TargetingType = read.Targeting(),
             .ReactionTime = read.Float(),
             .Cooldown = read.Float(),
             .DurationMin = read.Float(),
             .DurationMax = read.Float(),
             .SpeedBoostChance = read.Int(),
             .SpeedBoostCooldown = read.Float(),
             .SpeedBoostDurationMin = read.Float(),
             .SpeedBoostDurationMax = read.Float(),
             .SpeedBoostGradualChanceEnabled = read.Flag(),
             .SpeedBoostGradualChanceFactor = read.Float()};
}

}  // namespace game
