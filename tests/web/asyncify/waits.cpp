// The calls that wait, as the page's sources declare them.
EM_ASYNC_JS(void, vanto_rest, (double ms), { await Module.vanto.rest(ms); });
EM_JS(void, vanto_tell, (int n), { Module.vanto.tell(n); });
