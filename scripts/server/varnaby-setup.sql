-- Sets up an agency's shared quote book on its PostgreSQL server, or brings one set up by an
-- earlier Varnaby up to date. Run it as the database's owner or a superuser, in the database
-- that is to hold the book, and again after each Varnaby upgrade (it changes only what is
-- missing):
--
--   createdb varnaby
--   psql -d varnaby -f varnaby-setup.sql
--
-- It makes two group roles that log in as nobody; each agent's own login role is made a
-- member of one of them:
--   varnaby_agents    read and write quotes, the agency's details and the artistes' terms
--   varnaby_accounts  read only
-- Varnaby itself connects as those members, never as the owner or a superuser.
\set ON_ERROR_STOP on

BEGIN;

-- Trigram indexes, so that a search for any part of a name reads an index, not every quote.
CREATE EXTENSION IF NOT EXISTS pg_trgm;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'varnaby_agents') THEN
        CREATE ROLE varnaby_agents NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'varnaby_accounts') THEN
        CREATE ROLE varnaby_accounts NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS varnaby;
REVOKE ALL ON SCHEMA varnaby FROM PUBLIC;

-- The book's version: the same numbers as a book file's, each step below making one.
CREATE TABLE IF NOT EXISTS varnaby.book_version (
    one boolean PRIMARY KEY DEFAULT true CHECK (one),
    version integer NOT NULL
);
INSERT INTO varnaby.book_version (version) VALUES (0) ON CONFLICT DO NOTHING;

-- Version 1. Money is bigint counts of ten-thousandths, the rates and fee the shortest text
-- that reads back as the very value used; times are ISO 8601 UTC text to the millisecond, as
-- Varnaby writes them. The *_key columns are the folded text (no case, no accents) that
-- Varnaby makes, sorted byte by byte (COLLATE "C") as in a book file.
DO $$
BEGIN
    IF (SELECT version FROM varnaby.book_version) >= 1 THEN
        RETURN;
    END IF;
    CREATE TABLE varnaby.quotes (
        n bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
        id text COLLATE "C" NOT NULL UNIQUE,
        artiste text COLLATE "C" NOT NULL,
        client text COLLATE "C" NOT NULL,
        venue text COLLATE "C" NOT NULL,
        engagement_date date,
        reference text COLLATE "C" NOT NULL,
        notes text NOT NULL,
        calculation_type integer NOT NULL,
        fee text NOT NULL,
        commission_rate text NOT NULL,
        artiste_vat_registered smallint NOT NULL,
        artiste_vat_rate text NOT NULL,
        agent_vat_registered smallint NOT NULL,
        agent_vat_rate text NOT NULL,
        round_up smallint NOT NULL,
        round_up_step integer NOT NULL,
        fee_text text NOT NULL,
        commission_rate_text text NOT NULL,
        artiste_vat_rate_text text NOT NULL,
        agent_vat_rate_text text NOT NULL,
        round_up_step_text text NOT NULL,
        gross_fee bigint NOT NULL,
        gross_fee_vat bigint NOT NULL,
        total_fee bigint NOT NULL,
        commission bigint NOT NULL,
        commission_vat bigint NOT NULL,
        total_commission bigint NOT NULL,
        nett_fee bigint NOT NULL,
        currency text NOT NULL,
        locale text NOT NULL,
        saved_at text COLLATE "C" NOT NULL,
        changed_at text COLLATE "C" NOT NULL,
        row_version bigint NOT NULL,
        artiste_key text COLLATE "C" NOT NULL,
        client_key text COLLATE "C" NOT NULL,
        venue_key text COLLATE "C" NOT NULL,
        reference_key text COLLATE "C" NOT NULL
    );
    CREATE INDEX quotes_by_engagement_date ON varnaby.quotes (engagement_date NULLS FIRST, n);
    CREATE INDEX quotes_by_artiste ON varnaby.quotes (artiste_key, n);
    CREATE INDEX quotes_by_client ON varnaby.quotes (client_key, n);
    CREATE INDEX quotes_by_venue ON varnaby.quotes (venue_key, n);
    CREATE INDEX quotes_by_reference ON varnaby.quotes (reference_key, n);
    CREATE INDEX quotes_by_calculation_type ON varnaby.quotes (calculation_type, n);
    CREATE INDEX quotes_by_gross_fee ON varnaby.quotes (gross_fee, n);
    CREATE INDEX quotes_by_total_fee ON varnaby.quotes (total_fee, n);
    CREATE INDEX quotes_by_nett_fee ON varnaby.quotes (nett_fee, n);
    CREATE INDEX quotes_by_saved_at ON varnaby.quotes (saved_at, n);
    CREATE TABLE varnaby.quote_search (
        quote bigint PRIMARY KEY REFERENCES varnaby.quotes (n) ON DELETE CASCADE,
        key text COLLATE "C" NOT NULL
    );
    CREATE INDEX quote_search_by_trigram ON varnaby.quote_search USING gin (key gin_trgm_ops);
    CREATE TABLE varnaby.agency (
        id integer PRIMARY KEY CHECK (id = 1),
        name text NOT NULL,
        address text NOT NULL,
        telephone text NOT NULL,
        email text NOT NULL,
        vat_number text NOT NULL
    );
    UPDATE varnaby.book_version SET version = 1;
END
$$;

-- Version 2: who saved each quote and who changed it last (the database role). The server
-- sets the changer itself, so that no client can put another user's name on a change.
DO $$
BEGIN
    IF (SELECT version FROM varnaby.book_version) >= 2 THEN
        RETURN;
    END IF;
    ALTER TABLE varnaby.quotes
        ADD COLUMN saved_by text NOT NULL DEFAULT '',
        ADD COLUMN changed_by text NOT NULL DEFAULT '';
    UPDATE varnaby.book_version SET version = 2;
END
$$;

-- Version 3: each quote's deal (its expense and withholding lines as JSON with exact decimal
-- strings, the net of tax flag, the deposit and the exchange rate, NULL where the deal has none),
-- and the artistes' standing terms, one row per folded name (no case, no accents), which
-- Varnaby makes; a name may be long, so its uniqueness is held by a digest of it.
DO $$
BEGIN
    IF (SELECT version FROM varnaby.book_version) >= 3 THEN
        RETURN;
    END IF;
    ALTER TABLE varnaby.quotes
        ADD COLUMN deal_expenses text NOT NULL DEFAULT '',
        ADD COLUMN deal_withholdings text NOT NULL DEFAULT '',
        ADD COLUMN net_of_tax smallint NOT NULL DEFAULT 0,
        ADD COLUMN deposit_percent text,
        ADD COLUMN deposit_amount text,
        ADD COLUMN deposit_due_date date,
        ADD COLUMN deposit_days_before integer,
        ADD COLUMN exchange_currency text,
        ADD COLUMN exchange_rate text,
        ADD COLUMN exchange_date date;
    CREATE TABLE varnaby.artistes (
        name_key text COLLATE "C" NOT NULL,
        name text NOT NULL,
        commission_rate text NOT NULL,
        artiste_vat_registered smallint NOT NULL,
        artiste_vat_rate text NOT NULL,
        withholding_presets text NOT NULL,
        currency text NOT NULL
    );
    CREATE UNIQUE INDEX artistes_by_name ON varnaby.artistes (md5(name_key));
    UPDATE varnaby.book_version SET version = 3;
END
$$;

-- The list's first order, undated quotes first and then by date, is read from this index going
-- up and down; with the dates' nulls last, as a book set up before had them, it was sorted anew
-- from every quote.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_indexes WHERE schemaname = 'varnaby'
                   AND indexname = 'quotes_by_engagement_date'
                   AND indexdef LIKE '%(engagement_date NULLS FIRST, n)%') THEN
        DROP INDEX IF EXISTS varnaby.quotes_by_engagement_date;
        CREATE INDEX quotes_by_engagement_date ON varnaby.quotes (engagement_date NULLS FIRST, n);
    END IF;
END
$$;

-- A search that finds thousands of quotes sorts them by date for one page: this gives each
-- match's date from its number without reading its row.
CREATE INDEX IF NOT EXISTS quotes_dates_by_number ON varnaby.quotes (n) INCLUDE (engagement_date);

-- The server, not the client, signs each quote and numbers each change: an insert is saved by
-- whoever inserts it, whatever names it brings (a copy or a quote put back too), and an update
-- always raises the row version, so that no change can slip past another agent's conflict check
-- by keeping the number or setting it back.
CREATE OR REPLACE FUNCTION varnaby.quote_changed_by() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.saved_by := current_user;
        NEW.changed_by := current_user;
    ELSE
        IF NEW.row_version < OLD.row_version THEN
            RAISE EXCEPTION 'the row version of a quote can not go back';
        END IF;
        NEW.row_version := OLD.row_version + 1;
        NEW.saved_by := OLD.saved_by;
        NEW.changed_by := current_user;
    END IF;
    RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS quote_changed_by ON varnaby.quotes;
CREATE TRIGGER quote_changed_by BEFORE INSERT OR UPDATE ON varnaby.quotes
    FOR EACH ROW EXECUTE FUNCTION varnaby.quote_changed_by();

-- Every change of the quotes tells the open books of every agent (LISTEN varnaby_quotes), once
-- a statement, when it commits, and counts itself: any role can send the notification, so a
-- book reloads only when the count of changes has moved.
CREATE SEQUENCE IF NOT EXISTS varnaby.quote_changes;
CREATE OR REPLACE FUNCTION varnaby.quotes_changed() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM nextval('varnaby.quote_changes');
    PERFORM pg_notify('varnaby_quotes', '');
    RETURN NULL;
END
$$;
DROP TRIGGER IF EXISTS quotes_changed ON varnaby.quotes;
CREATE TRIGGER quotes_changed AFTER INSERT OR UPDATE OR DELETE ON varnaby.quotes
    FOR EACH STATEMENT EXECUTE FUNCTION varnaby.quotes_changed();

-- The rights, given again on every run so that a new table gets them too.
GRANT USAGE ON SCHEMA varnaby TO varnaby_agents, varnaby_accounts;
GRANT SELECT ON ALL TABLES IN SCHEMA varnaby TO varnaby_agents, varnaby_accounts;
GRANT INSERT, UPDATE, DELETE ON varnaby.quotes, varnaby.quote_search TO varnaby_agents;
GRANT INSERT, UPDATE ON varnaby.agency TO varnaby_agents;
GRANT INSERT, UPDATE, DELETE ON varnaby.artistes TO varnaby_agents;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA varnaby TO varnaby_agents;
GRANT SELECT ON SEQUENCE varnaby.quote_changes TO varnaby_agents, varnaby_accounts;

COMMIT;
