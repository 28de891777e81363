/*
 * Builds the fields and address of a back-end request, and gives log forms of requests and replies
 * in which secret values read "(hidden)". GetFormData carries the real values; the ToString
 * methods and GetFullUrl pass each field through MentionsSecret, so their text is unfit for
 * sending.
 */
#include "app/net/query.h"

#include "core/json/json.h"
#include "engine/app/settings.h"
#include "engine/base/strings.h"

namespace app {
namespace {

constexpr std::string_view Hidden = "(hidden)";

// Case does not matter and a word counts anywhere in the text, so "AccessToken" matches. "hash"
// must be the whole text, so "hashtag" does not.
bool MentionsSecret(std::string_view text) {
    const std::string lower = engine::AsciiLower(text);
    const auto mentions = [&](std::string_view word) { return lower.find(word) != lower.npos; };
    return lower == "hash" || mentions("token") || mentions("password") || mentions("publickey");
}

core::Json HideSecrets(const core::Json& value) {
    if (value.IsList()) {
        core::JsonList items;
        for (const core::Json& item : value.AsList()) items.push_back(HideSecrets(item));
        return items;
    }
    if (!value.IsMap()) return value;
    core::JsonMap members;
    for (const auto& [name, member] : value.AsMap()) {
        // The name decides before the value is looked at, so a whole list or map under a secret
        // name becomes one "(hidden)".
        members.Set(name, MentionsSecret(name) ? core::Json(Hidden) : HideSecrets(member));
    }
    return members;
}

}  // namespace

std::string QueryItem::ToString() const {
    return fmt::format("{}={}", Name, MentionsSecret(Name) ? Hidden : Text());
}

std::string Query::ToString() const {
    std::vector<std::string> fields;
    for (const QueryItem& item : QueryItems) fields.push_back(item.ToString());
    return fmt::to_string(fmt::join(fields, "&"));
}

engine::FormFields UrlComponents::GetFormData() const {
    engine::FormFields fields;
    for (const QueryItem& item : Query.QueryItems) fields.emplace_back(item.Name, item.Text());
    return fields;
}

std::string UrlComponents::GetFullUrl() const {
    return Url + (Url.ends_with('/') ? "?" : "/?") + Query.ToString();
}

// With the setting "a/b" or "a/b/", the path "c.php" gives "a/b/c.php"; the path itself should
// bring no leading slash.
std::string BackendUrl(std::string_view path) {
    std::string root = engine::Settings::Get("backend.url");
    if (root.empty()) return {};
    if (!root.ends_with('/')) root += '/';
    return root.append(path);
}

std::string WithoutSecrets(std::string_view reply) {
    const core::Json parsed = core::Json::Parse(reply);
    if (parsed.IsMap() || parsed.IsList()) return HideSecrets(parsed).Dump();
    // A reply that was cut off cannot be taken apart, but may still hold a token.
    return std::string(MentionsSecret(reply) ? Hidden : reply);
}

}  // namespace app
