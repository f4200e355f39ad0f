#include "tests/support/spy_log.hpp"
