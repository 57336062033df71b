// Growable arrays of the lunar calendar: lower bound 0 and an explicit upper
// bound (size − 1), resized in place.  The helpers keep the calendar's own
// semantics, e.g. removing the only element leaves it in place, so an array
// handed around never becomes empty.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace ModuleQuenboXelmar {

template <class T>
const T& LastElement(const std::vector<T>& array) {
  return array.back();
}

template <class T>
void AppendElement(std::vector<T>& array, T value) {
  array.push_back(std::move(value));
}

// Copies each element above index one place down, then shrinks the array by
// one unless that would leave it empty.
template <class T>
void RemoveElementAt(std::vector<T>& array, int32_t index) {
  const int32_t upper = static_cast<int32_t>(array.size()) - 1;
  for (int32_t i = index; i < upper; ++i) array[i] = array[i + 1];
  if (upper - 1 >= 0) array.resize(static_cast<size_t>(upper));
}

template <class T>
int32_t LowerBound(const std::vector<T>&) {
  return 0;
}

// Instants become the day numbers of the days they fall in: Int(x + 0.5).
inline void RoundToDayNumbers(std::vector<double>& array) {
  for (double& x : array) x = std::floor(x + 0.5);
}

}  // namespace ModuleQuenboXelmar
