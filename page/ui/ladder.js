// PLACEHOLDER: replaced by the activity ladder.
