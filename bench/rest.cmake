# The REST client's main-thread frame: idle, and with three requests in flight and fifty queued.
bh_bench(rest_client DEPS bh_net_rest bh_platform_http_curl)
