/*
 * Recomputes a form's signature as the hex MD5 of a text built from its values, and compares it
 * with the "hash" field. SignedText picks the keyed or the seeded text. When neither applies it
 * gives nothing, which CheckSignature refuses just like a wrong hash.
 */
#include "backend/http/signature.h"

#include "backend/http/envelope.h"
#include "backend/http/form.h"
#include "backend/keys.h"
#include "engine/base/digest.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

std::string SortedValues(const Form& form) {
    std::vector<Form::Field> fields = form.Fields();
    std::erase_if(fields, [](const Form::Field& field) { return field.first == "hash"; });
    // Case does not count in the order, and fields of equal name stay as they came: b=2, A=1,
    // hash=x gives "12".
    std::ranges::stable_sort(fields, {}, [](const Form::Field& field) { return engine::AsciiLower(field.first); });
    std::string values;
    for (const auto& [name, value] : fields) values += value;
    return values;
}

std::optional<std::string> SignedText(const Form& form, const Keys& keys, std::string_view seedField) {
    if (const auto publicKey = form.Find("publicKey")) {
        if (*publicKey != keys.publicKey) return std::nullopt;
        return SortedValues(form) + keys.privateKey;
    }
    const auto seed = form.Find(seedField);
    // With no seed field named by the end point, a form without a public key has no text to sign
    // and is refused.
    if (seedField.empty() || !seed) return std::nullopt;
    return engine::ToHex(engine::Md5(*seed)) + SortedValues(form);
}

}  // namespace

void CheckSignature(const Form& form, const Keys& keys, std::string_view seedField) {
    const auto text = SignedText(form, keys, seedField);
    if (!text || !engine::SecretsEqual(form.Find("hash").value_or(""), engine::ToHex(engine::Md5(*text)))) {
        throw ServiceError(BadSignature, "Invalid signature");
    }
}

}  // namespace backend
