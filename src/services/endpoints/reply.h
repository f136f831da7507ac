#pragma once

#include <string>

namespace services {

enum HttpStatus { Ok = 200, BadRequest = 400, NotFound = 404, TooLarge = 413, InternalError = 500 };

// What an endpoint answers.
struct Reply {
  HttpStatus status = Ok;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  std::string checksum;  // Of a file, by which the game's download cache knows whether it has it already.
};

}  // namespace services
