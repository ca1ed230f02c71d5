#pragma once
// What the host may call carries TAVRIN_API; everything else stays hidden in the module.
#define TAVRIN_API __attribute__((visibility("default")))
