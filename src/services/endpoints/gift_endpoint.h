#pragma once

#include <string_view>

#include "services/endpoints/reply.h"
#include "services/store/database.h"

namespace services {

// Turns a gift code into its awards, once for each player.
class GiftEndpoint {
 public:
  explicit GiftEndpoint(Database& database);

  Reply Answer(std::string_view body);

 private:
  Database& database_;
};

}  // namespace services
