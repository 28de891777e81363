#pragma once

#include <string_view>

namespace backend {

class Form;
struct Keys;

/// Throws a ServiceError unless the field "hash" signs all the others. A form with a "publicKey" must be signed with
/// the key pair. One without passes only where the end point names the `seedField` of the unkeyed signature, which
/// anyone can make.
void CheckSignature(const Form& form, const Keys& keys, std::string_view seedField = "");

}  // namespace backend
