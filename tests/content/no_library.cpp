// A library that holds none of the calls the game looks up in it; built under the names of the crypto
// library and libzip, for the tests that show the game going on without them.
