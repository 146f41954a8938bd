#include "app/Payloads.h"
